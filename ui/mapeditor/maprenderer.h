// The map drawn at a zoom other than 100 %: the same lines and squares as
// the 100 % picture, but drawn at the zoom's own size, so lines stay unbroken
// when zoomed out and squares stay sharp when zoomed in. Only the part of the
// map that is asked for is drawn.
#pragma once

#include <QPainter>
#include <QRect>

#include "mapdrawing.h"
#include "mapgeometry.h"

namespace tarvex::ui {

// The pen width of the border lines at a zoom: one pixel up to 200 %, then
// growing with the zoom so the lines keep their weight beside the squares.
int BorderWidth(double zoom);

// Draws the view's map into `area` (widget pixels of the whole zoomed map;
// the painter's origin is the map's corner): white ground, the border lines,
// then every province's square in index order.
void DrawZoomedMap(QPainter& painter, const Session& session, MapView view, const MapGeometry& geometry,
                   const QRect& area);

}  // namespace tarvex::ui
