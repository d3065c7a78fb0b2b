// The main window's start-up: the time from the start of main() to the
// first paint of the window, under whatever platform plugin is set
// (offscreen by default). The program folder is a fresh temporary one, as
// on a first start, so the user's own settings are never read or written.
// It prints the time and leaves at once; the speed table also measures the
// whole process from outside, which adds the loading of the libraries.
#include "platform/TProgramFolder.h"
#include "ui/TMainScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// Reports the first paint of the watched window and ends the process there:
// whatever the window would do next is no part of its start-up.
class TFirstPaintWatch : public QObject
{
public:
    explicit TFirstPaintWatch(const QElapsedTimer &sinceStart) : FSinceStart(sinceStart) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::printf("main window first paint: %.1f ms after main()\n", double(FSinceStart.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &FSinceStart;
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quandrel"));
    QTemporaryDir programFolder;
    TProgramFolder::SetOverride(programFolder.path());
    TMainScreen window;
    TFirstPaintWatch watch(sinceStart);
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
