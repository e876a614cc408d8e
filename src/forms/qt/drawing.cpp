/*
 * Turns the platform-neutral colours, places, fonts and pictures into Qt's types, measures lines
 * for text fitting and paints pictures. Measuring and painting get their fonts from the same toQt,
 * so both work with the same widths. Sizes pass through unscaled, so a picture must have been
 * through toPixels before it is drawn.
 */
#include "forms/qt/drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace forms::qt {

QString toQt(std::string_view text) {
    // A view need not end in a null character, so the length goes along.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QColor toQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QRect toQt(Rect rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

QFont toQt(Font font) {
    QFont result(font.face == Face::TimesNewRoman ? "Liberation Serif" : "Liberation Sans");
    result.setPixelSize(font.size);
    result.setBold(font.style == Style::Bold);
    result.setItalic(font.style == Style::Italic);
    // Widths that hinting leaves alone are the same on every screen, so what was fitted stays so.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

Size measureLine(std::string_view line, Font font) {
    const QFontMetricsF metrics(toQt(font));
    // Rounding up, say from 40.2 to 41, keeps a line that is a fraction too wide from passing as
    // fitting.
    return {qCeil(metrics.size(Qt::TextSingleLine, toQt(line)).width()),
            qCeil(std::max(metrics.height(), metrics.lineSpacing()))};
}

void draw(QPainter& painter, const Picture& picture) {
    for (const Picture::Bar& bar : picture.bars)
        painter.fillRect(toQt(bar.box), toQt(bar.colour));
    for (const Picture::Stroke& stroke : picture.strokes) {
        painter.setPen(QPen(toQt(stroke.colour), stroke.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y);
    }
    for (const Picture::Text& text : picture.texts) {
        painter.setPen(toQt(text.colour));
        painter.setFont(toQt(text.font));
        painter.drawText(text.baseline.x, text.baseline.y, toQt(text.text));
    }
}

} // namespace forms::qt
