/*
 * Edits the general settings in a modal dialog. Edit copies the session into five line edits with
 * Fill, runs the dialog, and on OK copies them back with Store, so Cancel or closing leaves the
 * session as it was. The seed box takes at most ten digits. CheckSeed runs on each change of that
 * text and keeps OK enabled only while the box is empty or holds a number that fits in 32 bits.
 */
#include "formbasic.h"

#include <limits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "common/gametext.h"
#include "presentation.h"

namespace tarvex::ui {
namespace {

// Gives the edit an object name, so it can be found by name with findChild.
QLineEdit* NamedEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromUtf8(name));
  return edit;
}

// Returns nullopt for empty or non-numeric text and for values above the 32-bit maximum. For
// example, "4294967296" parses but is too large, so it gives no seed, while " 42 " gives 42 after
// trimming. Store uses this result directly, so an empty box clears the fixed seed.
std::optional<std::uint32_t> SeedOf(const QString& text) {
  bool ok = false;
  const qulonglong value = text.trimmed().toULongLong(&ok);
  if (!ok || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

FormBasic::FormBasic(QWidget* parent) : QDialog(parent) {
  setObjectName("FormBasic");
  setWindowTitle("General settings");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  fileName_ = NamedEdit("EditFilename", this);
  scenarioName_ = NamedEdit("EditScenarioName", this);
  startYear_ = NamedEdit("EditStartYear", this);
  endYear_ = NamedEdit("EditEndYear", this);
  seed_ = NamedEdit("EditSeed", this);
  // The validator allows digits only, at most ten of them, which can still be more than 32 bits
  // hold; CheckSeed covers that case.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), seed_));
  seed_->setPlaceholderText("new at every run");
  seed_->setToolTip(
      "Empty: every run draws a new world from the clock. A number (0 to 4294967295): every run uses it, so the same "
      "settings give the same world again.");
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // textChanged also fires on setText, so Fill brings the OK button in line with the seed it
  // shows.
  connect(seed_, &QLineEdit::textChanged, this, &FormBasic::CheckSeed);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("File name", this), 0, 0, 1, 2);
  grid->addWidget(fileName_, 1, 0, 1, 2);
  grid->addWidget(new QLabel("Scenario name", this), 2, 0, 1, 2);
  grid->addWidget(scenarioName_, 3, 0, 1, 2);
  grid->addWidget(new QLabel("Start year", this), 4, 0);
  grid->addWidget(new QLabel("End year", this), 4, 1);
  grid->addWidget(startYear_, 5, 0);
  grid->addWidget(endYear_, 5, 1);
  grid->addWidget(new QLabel("Seed", this), 6, 0, 1, 2);
  grid->addWidget(seed_, 7, 0);
  grid->addWidget(ok_, 7, 1, Qt::AlignRight);
  // Tab goes from the file name to both years before the scenario name, not in the grid's
  // top-to-bottom order.
  setTabOrder(fileName_, startYear_);
  setTabOrder(startYear_, endYear_);
  setTabOrder(endYear_, scenarioName_);
  setTabOrder(scenarioName_, seed_);
  setTabOrder(seed_, ok_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(277);
}

// Empty text counts as valid, meaning a new seed at every run. Otherwise OK stays disabled until
// the digits fit in 32 bits.
void FormBasic::CheckSeed() { ok_->setEnabled(seed_->text().trimmed().isEmpty() || SeedOf(seed_->text())); }

void FormBasic::Fill(const Session& session) {
  const TGenSettings& s = session.GenSettings;
  fileName_->setText(FromGameText(s.ScenarioFileName));
  scenarioName_->setText(FromGameText(s.ScenarioName));
  startYear_->setText(QString::number(s.StartYear));
  endYear_->setText(QString::number(s.EndYear));
  // When there is no fixed seed, the box is shown empty.
  seed_->setText(session.FixedSeed ? QString::number(*session.FixedSeed) : QString());
}

void FormBasic::Store(Session& session) const {
  TGenSettings& s = session.GenSettings;
  // The names are stored as typed; the years fall back when not a number.
  s.ScenarioFileName = ToGameText(fileName_->text());
  s.ScenarioName = ToGameText(scenarioName_->text());
  s.StartYear = YearFromText(startYear_->text().toStdString(), 1492);
  s.EndYear = YearFromText(endYear_->text().toStdString(), 1792);
  session.FixedSeed = SeedOf(seed_->text());
}

void FormBasic::Edit(Session& session) {
  Fill(session);
  // Store runs only on Accepted; Cancel, Escape or the close button leave the session unchanged.
  if (exec() == QDialog::Accepted) Store(session);
}

}  // namespace tarvex::ui
