// The map editor: the generated world as a schematic map in five views, the
// scenario preview in which provinces are repainted, and the selection of the
// major nations and their capitals. Created once, shown modally; the caller
// sets the caption and the preview mode first. What it edits lives in its
// MapDocument; the window shows the document and forwards the user's actions.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUndoStack>

#include "editcommand.h"
#include "legendbars.h"
#include "majorsbar.h"
#include "mapdocument.h"
#include "mapdrawing.h"
#include "mapimage.h"
#include "nationlist.h"

namespace tarvex::ui {

class FormMap : public QDialog {
  Q_OBJECT

 public:
  // Modal results; closing the selection any other way gives Rejected (0),
  // closing the preview any other way aborts it.
  enum Result { ResultOk = 1, ResultCancel = 2, ResultAbort = 3, ResultRollAgain = 4, ResultPrevious = 5 };

  explicit FormMap(Session& session, QWidget* parent = nullptr);

  void SetPreviewMode(bool preview) { previewMode_ = preview; }
  bool PreviewMode() const { return previewMode_; }
  // Cleared when the nations were read again: pickers, nation list and
  // lines are built anew at the next showing.
  void SetNationListsReady(bool ready) { nationListsReady_ = ready; }
  // Set when the user clicks into the majors text: the slots are read from
  // it at the next showing.
  void SetReloadMajors(bool reload) { reloadMajors_ = reload; }

  // The preview of a run showing `world`: Abort when "&Abort", the title
  // bar's close button or Escape closed it, RollAgain or Previous for those
  // buttons, else Ok.
  PreviewAnswer ShowPreview(const PreviewWorld& world);
  // "Select Majors": true when "OK" closed it and the majors were stored.
  bool SelectMajors();

  // Where the picture export asks for its file; tests put their own.
  void SetSaveChooser(std::function<QString()> chooser) { saveChooser_ = std::move(chooser); }

  // What the window holds, for its tests.
  const MapDocument& Document() const { return document_; }
  int ToolCode() const { return document_.ToolCode(); }
  MapView View() const { return view_; }
  const MapCanvas& Canvas() const { return canvas_; }
  const MajorSlots& Slots() const { return document_.Slots(); }
  QUndoStack* UndoStack() const { return undo_; }
  MapImage* Image() const { return image_; }
  QScrollArea* MapArea() const { return scroll_; }
  // The top left pixel of the map shown, in image pixels.
  QPoint ScrollPosition() const;
  double Zoom() const { return image_->Zoom(); }

  // The actions behind the controls, as a click runs them.
  void ShowView(MapView view);
  void ClearCursor();
  void PickLegend(PaintField field, int value);
  void ScrollTo(QPoint imagePixel);
  void CentreOn(QPoint imagePixel);
  // Zooms to `zoom` (0.5..4) keeping the image pixel under `viewportPoint`.
  void ZoomAround(double zoom, QPoint viewportPoint);
  void ZoomStep(int steps, QPoint viewportPoint);
  void ZoomStep(int steps);
  void ExportPicture();
  void ShowProvinceInfo(int id);

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building.
  QWidget* BuildViewBar(QWidget* area);
  QWidget* BuildInfoBox(QWidget* area);
  QWidget* BuildMinimapBox(QWidget* area);
  QWidget* BuildBottom();
  QWidget* BuildRollPanel(QWidget* area);
  void BuildActions();
  void ConnectSelection();

  // Showing and drawing.
  void Prepare();
  void RedrawProvinces(const std::vector<int>& ids);
  void PlaceMinimapFrame();
  void PlaceBars();
  void TuckViewBar(bool tucked);
  void TuckInfoBox(bool tucked);
  void TuckMinimap(bool tucked);
  void PlaceRollPanel();
  QSize AreaSize() const;
  MapSize AreaMapSize() const;
  void ShowZoom();

  // The document's state on the controls.
  void ShowTool();
  void ShowSelection();
  void ShowSlot(int k);
  void ShowSlots();
  void PushEdit(PaintEdit edit, int run);

  // The mouse.
  void MapPressed(QPoint at, Qt::MouseButton button);
  void MapMoved(QPoint at);
  void MapReleased(QPoint at, Qt::MouseButton button);
  void MinimapClicked(QPoint at);
  void NationListClicked(int nation);

  // Selection mode.
  void SlotEnabledClicked(int k, bool enabled);
  void SlotPickClicked(int k);
  void SlotNationPicked(int k, int index);
  void SlotPickerLeft(int k);
  void SelectionOk();

  Session& session_;
  MapDocument document_;
  DocumentSignals* documentSignals_;
  MapCanvas canvas_;
  bool previewMode_ = true;
  PreviewWorld world_;
  // Where the map was when the user rolled again or went back: the next
  // world shows there.
  std::optional<QPoint> keptScroll_;
  bool nationListsReady_ = false;
  bool reloadMajors_ = true;
  bool allocationReported_ = false;
  bool shownBefore_ = false;
  MapView view_ = MapView::Terrain;
  std::function<QString()> saveChooser_;

  QWidget* mapArea_;
  QScrollArea* scroll_;
  MapImage* image_;
  MinimapImage* minimap_;
  QWidget* viewBar_;
  QWidget* infoBox_;
  QWidget* infoPanel_;
  QWidget* minimapBox_;
  bool viewBarTucked_ = false;
  bool infoTucked_ = false;
  bool minimapTucked_ = false;
  std::array<QToolButton*, kMapViewCount> viewButtons_{};
  QLabel* zoomLabel_;
  QToolButton* hide_;
  QToolButton* show_;
  QToolButton* hideInfo_;
  QToolButton* showInfo_;
  QToolButton* hideMinimap_;
  QToolButton* showMinimap_;
  std::array<QLabel*, 12> infoValues_{};
  std::array<LegendBar*, kLegendBars.size()> legends_{};
  QLabel* originalMapNote_;
  NationList* nationList_;
  MajorsBar* majors_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* close_;
  QPushButton* abort_;
  QWidget* rollPanel_ = nullptr;
  QLabel* seed_;
  QPushButton* rollAgain_;
  QPushButton* previous_;
  QUndoStack* undo_;
};

}  // namespace tarvex::ui
