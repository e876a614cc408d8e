#pragma once

#include "forms/picture.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Qt scales to the screen by itself, so all sizes here are in logical pixels.
namespace forms::qt {

QString toQt(std::string_view text);
QColor toQt(Colour colour);
QRect toQt(Rect rect);
QFont toQt(Font font);

Size measureLine(std::string_view line, Font font);

void draw(QPainter& painter, const Picture& picture);

} // namespace forms::qt
