/*
 * Checks how TFormPlacement restores, saves and centres windows against a settings file in a
 * temporary folder. Restoring reads a record keyed by window class and screen pixels per inch.
 * With no record it centres the window on the primary screen, a record larger than the screen is
 * pulled back to (1,1), and a maximised record maximises. Centring puts a dialog over the main
 * window at its layout's size, uses the screen when the main window is maximised, and keeps the
 * dialog inside the available area. Every test function shares one settings file, so records saved
 * earlier stay visible later.
 */
#include "settings/TSettingsFile.h"
#include "ui/TFormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const QString MainWindowClass = QStringLiteral("TMainScreen");

// The full primary screen geometry, not the available area, is what the expected centred positions
// are computed from.
QSize screenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

// The windows are never shown: their geometry is what the placement sets,
// without a window manager moving them.
class TestFormPlacement : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole run and never emptied between test functions, so the first test
    // relies on running, in declaration order, before the one that saves a TMainScreen record.
    QTemporaryDir FFolder;

    // Each call builds a new TSettingsFile on the same file name, so a read after a save goes
    // through the file.
    TSettingsFile settings() const { return TSettingsFile(FFolder.filePath(QStringLiteral("QDL.INI"))); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(FFolder.isValid()); }

    void nothingStoredCentresTheWindowOnTheScreen()
    {
        QWidget window;
        window.resize(622, 404);
        TFormPlacement::RestoreFormPlacement(window, MainWindowClass, settings());
        // Integer division: on a 1920x1080 screen the window lands at (649, 338).
        const QSize screen = screenSize();
        QCOMPARE(window.geometry(),
                 QRect((screen.width() - 622) / 2, (screen.height() - 404) / 2, 622, 404));
    }

    void savedPlacementComesBackPerScreenResolution()
    {
        QWidget window;
        window.setGeometry(30, 40, 300, 200);
        TFormPlacement::SaveFormPlacement(window, MainWindowClass, settings());
        const int pixelsPerInch = TFormPlacement::ScreenPixelsPerInch(window);
        // The record holds right and bottom edges rather than a size: 30+300 = 330 and 40+200 =
        // 240, and it is not maximised.
        QCOMPARE(settings().LoadPlacement(MainWindowClass, pixelsPerInch, true),
                 (TWindowPlacement{30, 40, 330, 240, false}));

        QWidget reopened;
        TFormPlacement::RestoreFormPlacement(reopened, MainWindowClass, settings());
        QCOMPARE(reopened.geometry(), QRect(30, 40, 300, 200));
    }

    void placementFromALargerScreenIsPulledBack()
    {
        const QSize screen = screenSize();
        QWidget window;
        const int pixelsPerInch = TFormPlacement::ScreenPixelsPerInch(window);
        // Larger than the screen both ways, so no position keeps it fully on screen; the size is
        // kept and the corner moves to (1,1).
        const QRect huge(200, 150, screen.width() + 100, screen.height() + 50);
        settings().SavePlacement(QStringLiteral("TPreview"), pixelsPerInch, TWindowPlacement::FromRect(huge, false));
        TFormPlacement::RestoreFormPlacement(window, QStringLiteral("TPreview"), settings());
        QCOMPARE(window.geometry(), QRect(QPoint(1, 1), huge.size()));
    }

    void maximisedRecordMaximises()
    {
        QWidget window;
        const int pixelsPerInch = TFormPlacement::ScreenPixelsPerInch(window);
        // Only the maximised flag is checked; the rectangle values do not matter here.
        settings().SavePlacement(QStringLiteral("TBig"), pixelsPerInch, TWindowPlacement{10, 10, 50, 50, true});
        TFormPlacement::RestoreFormPlacement(window, QStringLiteral("TBig"), settings());
        QVERIFY(window.windowState() & Qt::WindowMaximized);
    }

    void dialogsCentreOverTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 600, 400);
        QWidget dialog;
        dialog.resize(301, 201);
        TFormPlacement::CenterForm(dialog, &mainWindow);
        // (600-301)/2 = 149.5 and (400-201)/2 = 99.5 both truncate down to 149 and 99.
        QCOMPARE(dialog.pos(), QPoint(100 + 149, 80 + 99));

        QWidget wide;
        wide.resize(701, 101);
        TFormPlacement::CenterForm(wide, &mainWindow);
        // (600-701)/2 = -50.5 becomes -50, not the floor -51.
        QCOMPARE(wide.pos(), QPoint(100 - 50, 80 + 149)); // truncated toward zero

        mainWindow.setWindowState(Qt::WindowMaximized);
        // With the main window maximised, the dialog is centred on the whole screen instead of
        // over the window.
        TFormPlacement::CenterForm(dialog, &mainWindow);
        const QSize screen = screenSize();
        QCOMPARE(dialog.pos(), QPoint((screen.width() - 301) / 2, (screen.height() - 201) / 2));
    }

    // A dialog is centred before it is first shown: at the size its layout
    // will give it, not at a default size.
    void dialogsCentreAtTheSizeTheirLayoutGives()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 600, 400);
        QWidget dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *content = new QWidget(&dialog);
        content->setFixedSize(300, 200);
        layout->addWidget(content);
        // The dialog has never been shown or resized, so CenterForm must first size it to its
        // sizeHint and derive the position from that size.
        TFormPlacement::CenterForm(dialog, &mainWindow);
        const QSize size = dialog.size();
        QCOMPARE(size, dialog.sizeHint());
        QCOMPARE(dialog.pos(), QPoint(100 + (600 - size.width()) / 2, 80 + (400 - size.height()) / 2));
    }

    void dialogsStayOnTheScreenWhereverTheMainWindowIs_data()
    {
        QTest::addColumn<QPoint>("corner"); // which corner of the screen the main window hangs over
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("top right") << QPoint(1, 0);
        QTest::newRow("bottom left") << QPoint(0, 1);
        QTest::newRow("bottom right") << QPoint(1, 1);
    }

    void dialogsStayOnTheScreenWhereverTheMainWindowIs()
    {
        QFETCH(QPoint, corner);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Mostly off the screen, so that centring alone would put the dialog off it too.
        const QSize mainSize(area.width() / 2, area.height() / 2);
        // A zero coordinate hangs the main window off the left or top edge with only about 40
        // pixels inside the area; a one hangs it off the right or bottom.
        QWidget mainWindow;
        mainWindow.setGeometry(QRect(QPoint(corner.x() ? area.right() - 40 : area.left() + 40 - mainSize.width(),
                                            corner.y() ? area.bottom() - 40 : area.top() + 40 - mainSize.height()),
                                     mainSize));
        QWidget dialog;
        // A dialog a third of the area, centred on a main window whose centre lies off the area,
        // would stick out, so this passes only if the placement pulls it fully inside.
        dialog.resize(area.width() / 3, area.height() / 3);
        TFormPlacement::CenterForm(dialog, &mainWindow);
        QVERIFY2(area.contains(dialog.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                .arg(dialog.x())
                                                                .arg(dialog.y())
                                                                .arg(dialog.width())
                                                                .arg(dialog.height())));
    }

    void aFormLargerThanTheAreaKeepsItsCornerInIt()
    {
        const QRect area(0, 0, 800, 600);
        // 900 is wider than 800, so x goes to the area's left edge, 0; y 700 plus height 100
        // passes 600, so y becomes 600-100 = 500. A form that fits stays where it is.
        QCOMPARE(TFormPlacement::KeptInside(QPoint(-50, 700), QSize(900, 100), area), QPoint(0, 500));
        QCOMPARE(TFormPlacement::KeptInside(QPoint(10, 20), QSize(100, 100), area), QPoint(10, 20));
    }
};

// QTEST_MAIN creates a full application object, which the QWidget instances need.
QTEST_MAIN(TestFormPlacement)
#include "tst_form_placement.moc"
