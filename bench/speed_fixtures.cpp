// Writes the designs the speed table prints and opens, into the folder
// given as the first argument:
//   typical.QDL     a typical card: text with a shadow, a box, an ellipse,
//                   a picture, multi-line text and a rotated label, the same
//                   card as speed/typical.glabels for the peer program;
//   every-kind.QDL  one object of every registered kind, the same picture;
//   objects-10000.QDL  10,000 mixed objects, for opening a large design.
// The picture is the second argument (speed/picture.png).
#include "support/SampleDesign.h"

#include "core/TClassRegistry.h"
#include "core/TDesign.h"
#include "core/TGGraphicControl.h"
#include "core/TGLabelObjectFiler.h"
#include "objects/StandardClasses.h"
#include "objects/graphics/TBCShapes.h"
#include "objects/graphics/TDidedErero.h"
#include "objects/graphics/TGImage.h"
#include "objects/graphics/TGLabelShapes.h"
#include "objects/graphics/TGLineShape.h"
#include "objects/graphics/TGVodirOriz.h"
#include "objects/text/TGBusinessCardLabel.h"
#include "objects/text/TGMultiLineLabel.h"
#include "objects/text/TGPCircleText.h"
#include "objects/text/TGPLabel.h"
#include "objects/text/TGPRichBaseLabel.h"
#include "objects/text/TGSymbolLabel.h"
#include "platform/EQuandrelError.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

namespace {

using SampleDesign::Placed;

// Positions in pixels at 96 per inch on the 3.5 x 2 inch card; the peer's
// card uses the same places in points (a pixel is 0.75 point).
template <class T>
std::unique_ptr<T> At(const char *name, int left, int top, int width, int height)
{
    auto object = Placed<T>(name);
    object->SetBounds(left, top, width, height);
    return object;
}

void AddPicture(TDesign &design, const QString &pictureFile, int left, int top)
{
    const QImage picture(pictureFile);
    if (picture.isNull())
        throw EQuandrelError(pictureFile + QStringLiteral(": not a picture"));
    auto image = At<TGImage>("Picture", left, top, 96, 58);
    // Stored as a bitmap, as a picture chosen in the editor would be.
    image->Picture().SetBitmap(picture);
    image->SetStretch(true);
    image->PictureChanged();
    image->SetBounds(left, top, 96, 58);
    design.Add(std::move(image));
}

void AddTypicalObjects(TDesign &design, const QString &pictureFile)
{
    auto box = At<TBCShapes>("Box", 8, 8, 320, 176);
    box->SetShape(TShapeType::stRectangle);
    box->Brush().SetColor(0xF0E8E0);
    box->Pen().SetColor(0x604020);
    box->Pen().SetWidth(2);
    design.Add(std::move(box));

    auto ellipse = At<TBCShapes>("Ellipse", 232, 104, 80, 64);
    ellipse->SetShape(TShapeType::stEllipse);
    ellipse->Brush().SetColor(0x3366CC);
    design.Add(std::move(ellipse));

    AddPicture(design, pictureFile, 224, 20);

    auto name = At<TGPLabel>("Name", 30, 20, 190, 32);
    name->SetCaption(QStringLiteral("Jane Doe"));
    name->Font().SetName(QStringLiteral("Liberation Sans"));
    name->Font().SetSize(20);
    name->Font().SetStyle({TFontStyle::fsBold});
    name->SetDirectionShadow(TShadowDirection::sdDownRight);
    name->SetDepthShadow(2);
    name->SetcolorShadow(0x808080);
    design.Add(std::move(name));

    auto address = At<TGMultiLineLabel>("Address", 30, 64, 190, 72);
    address->Items().SetStrings({QStringLiteral("Sales Manager"), QStringLiteral("12 Main Street"),
                                 QStringLiteral("Springfield 12345"), QStringLiteral("+1 555 0100")});
    address->Font().SetName(QStringLiteral("Liberation Sans"));
    address->Font().SetSize(9);
    design.Add(std::move(address));

    auto rotated = At<TGPLabel>("Rotated", 10, 40, 16, 120);
    rotated->SetCaption(QStringLiteral("ACME Widgets"));
    rotated->Font().SetName(QStringLiteral("Liberation Serif"));
    rotated->Font().SetSize(10);
    rotated->SetAngle(90);
    design.Add(std::move(rotated));
}

void AddEveryKind(TDesign &design, const QString &pictureFile)
{
    AddTypicalObjects(design, pictureFile); // TBCShapes, TGImage, TGPLabel, TGMultiLineLabel

    auto line = At<TGLineShape>("Line", 30, 58, 190, 4);
    line->SetLineStyle(TLineStyle::stHorizontal);
    line->Pen().SetWidth(2);
    design.Add(std::move(line));

    auto frame = At<TGLabelShapes>("Frame", 4, 4, 328, 184);
    frame->SetShape(TShapeType::stRoundRect);
    frame->SetTransparent(true);
    design.Add(std::move(frame));

    auto personal = At<TGBusinessCardLabel>("Company", 150, 140, 80, 16);
    personal->SetCaption(QStringLiteral("ACME Inc."));
    design.Add(std::move(personal));

    auto symbol = At<TGSymbolLabel>("Symbol", 300, 160, 20, 20);
    symbol->SetCaption(QStringLiteral("J"));
    design.Add(std::move(symbol));

    auto star = At<TDidedErero>("Star", 280, 90, 40, 40);
    star->SetShape(TGPShapeType::gstStar);
    star->SetVectors(5);
    design.Add(std::move(star));

    auto rich = At<TGPRichBaseLabel>("Rich", 130, 100, 90, 30);
    rich->RTFText().SetRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs18 Call {\\b today}\\par}");
    design.Add(std::move(rich));

    auto effect = At<TGVodirOriz>("Effect", 150, 160, 100, 28);
    effect->SetCaption(QStringLiteral("Sale!"));
    effect->Font().SetSize(16);
    design.Add(std::move(effect));

    auto circle = At<TGPCircleText>("Circle", 250, 120, 60, 60);
    circle->SetCaption(QStringLiteral("Round and round"));
    design.Add(std::move(circle));
}

// A kind registered later and not yet added above would make the card of
// every kind a card of some kinds; it is named rather than left out quietly.
bool HasEveryKind(const TDesign &design)
{
    bool every = true;
    for (const QByteArray &kind : StandardClasses().ClassNames()) {
        bool found = false;
        for (int i = 0; i < design.Count() && !found; ++i)
            found = kind == design.At(i)->ClassName();
        if (!found)
            std::fprintf(stderr, "the card of every kind has no %s object\n", kind.constData());
        every = every && found;
    }
    return every;
}

void Save(const TDesign &design, const QString &fileName)
{
    TGLabelObjectFiler(StandardClasses()).SaveToFile(design, fileName);
    std::printf("%s: %d objects\n", qPrintable(fileName), design.Count());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: speed_fixtures FOLDER PICTURE\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    try {
        TDesign typical;
        AddTypicalObjects(typical, arguments[2]);
        Save(typical, folder.filePath(QStringLiteral("typical.QDL")));
        TDesign everyKind;
        AddEveryKind(everyKind, arguments[2]);
        if (!HasEveryKind(everyKind))
            return 1;
        Save(everyKind, folder.filePath(QStringLiteral("every-kind.QDL")));
        TDesign large;
        SampleDesign::FillWithMixedObjects(large, 10000);
        Save(large, folder.filePath(QStringLiteral("objects-10000.QDL")));
    } catch (const EQuandrelError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
