#pragma once

#include <QByteArray>
#include <QPointF>
#include <QVector>

// Builds a sheet document in which the card is stored once. The source is a
// PDF from Qt's writer whose first page holds the card's one drawing and
// each further page one sheet's own drawing (crop marks and whatever else
// the job drew besides the cards). In the result the card's page becomes a
// form that every sheet places at each of its card positions, and each
// sheet page becomes a form drawn over its cards, so fonts, pictures and
// gradients are stored once however many cards use them, text stays text,
// and sheets that look the same share their forms and their page content.
class TPdfCardComposer
{
public:
    // cardCorner: where the card's top-left corner lies on the first page;
    // sheetCorners: for each sheet, where the cards' top-left corners go on
    // it. Both in inches from each page's top-left corner. Throws
    // EQuandrelError when the source does not have the expected shape.
    static QByteArray Compose(const QByteArray &source, QPointF cardCorner,
                              const QVector<QVector<QPointF>> &sheetCorners);
};
