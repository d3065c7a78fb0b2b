/*
 * Maps help topics to pages in the program's Qt resources and shows them in a modal window. The
 * window holds a text browser, a Contents button, a Back button tied to the browser's history, and
 * Close. Every path getter first registers the resource, so a page is readable before any lookup
 * or display.
 */
#include "ui/THelp.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The pages live in the static UI library: without this reference the
// linker leaves them out of the program. (Outside the unnamed namespace:
// the macro declares the resource's function at block scope.)
static void EnsureHelpResources()
{
    // The function-local static runs the lambda once, on the first call; later calls find the flag
    // already set.
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(registered);
}

QString THelp::TopicPage(THelpTopic topic)
{
    EnsureHelpResources();
    // The page name is the topic's enum number; for example, htText (40004) gives
    // ":/help/topic-40004.html".
    return QStringLiteral(":/help/topic-%1.html").arg(int(topic));
}

QString THelp::ContentsPage()
{
    EnsureHelpResources();
    return QStringLiteral(":/help/contents.html");
}

QString THelp::WebsitePage()
{
    EnsureHelpResources();
    return QStringLiteral(":/help/website.html");
}

void THelp::ShowContents(QWidget *parent)
{
    ShowPage(parent, ContentsPage());
}

void THelp::ShowTopic(QWidget *parent, THelpTopic topic)
{
    const QString page = TopicPage(topic);
    // A topic without its own page falls back to the contents page rather than an empty browser.
    ShowPage(parent, QFile::exists(page) ? page : ContentsPage());
}

void THelp::ShowWebsite(QWidget *parent)
{
    ShowPage(parent, WebsitePage());
}

void THelp::ShowPage(QWidget *parent, const QString &page)
{
    QDialog window(parent);
    window.setWindowTitle(QStringLiteral("Quandrel Help"));
    window.resize(560, 460);
    auto *layout = new QVBoxLayout(&window);
    auto *browser = new QTextBrowser(&window);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Pages link to each other inside the window; an address on the web
    // opens in the desktop's browser.
    browser->setOpenExternalLinks(true);
    // Putting "qrc" in front of ":/help/..." gives the "qrc:/help/..." URL form that the browser
    // loads resources by.
    browser->setSource(QUrl(QStringLiteral("qrc") + page));
    layout->addWidget(browser);
    auto *buttons = new QHBoxLayout;
    auto *contents = new QPushButton(QStringLiteral("&Contents"), &window);
    contents->setObjectName(QStringLiteral("ContentsButton"));
    QObject::connect(contents, &QPushButton::clicked, browser,
                     [browser] { browser->setSource(QUrl(QStringLiteral("qrc") + ContentsPage())); });
    auto *back = new QPushButton(QStringLiteral("&Back"), &window);
    back->setObjectName(QStringLiteral("BackButton"));
    // Back starts disabled and follows backwardAvailable, so it is enabled only once there is
    // history to return to.
    back->setEnabled(false);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    auto *close = new QPushButton(QStringLiteral("Close"), &window);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // exec blocks until Close. The window and the widgets it owns live in this stack frame and are
    // destroyed on return.
    window.exec();
}
