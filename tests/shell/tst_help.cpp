// The help pages: every topic the program opens has its page, linked from
// the contents; the pages' links lead somewhere; the Help menu and the
// dialogs' Help buttons open the right page.
#include "MainWindowFixture.h"

#include "ui/THelp.h"
#include "ui/TPersonalInformation.h"

#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

namespace {

using Step = ModalScript::Step;

QString PageText(const QString &page)
{
    QFile file(page);
    // Returns an empty string when the page can't be opened, so the checks on that page fail with
    // their own messages.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages a page links to, as resource paths; web addresses apart.
QStringList LocalLinks(const QString &page)
{
    // The expression is built once for all calls. A target containing a colon, such as a web
    // address with a scheme, is left out; every other target is taken as a file name under
    // :/help/.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QStringList links;
    for (const QRegularExpressionMatch &match : href.globalMatch(PageText(page))) {
        const QString target = match.captured(1);
        if (!target.contains(QLatin1Char(':')))
            links << QStringLiteral(":/help/") + target;
    }
    return links;
}

QList<THelp::THelpTopic> AllTopics()
{
    // Reads every key of THelpTopic from Qt's meta-object data, so a topic added to the enum is
    // tested without editing any list here.
    const QMetaEnum topics = QMetaEnum::fromType<THelp::THelpTopic>();
    QList<THelp::THelpTopic> all;
    for (int i = 0; i < topics.keyCount(); ++i)
        all << THelp::THelpTopic(topics.value(i));
    return all;
}

// Notes the page the help window shows and closes it.
Step NotePage(QString &source)
{
    // source stays empty when the window has no HelpBrowser. Accepting closes the help window so
    // the script can finish.
    return [&source](QDialog &dialog) {
        if (auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("HelpBrowser")))
            source = browser->source().toString();
        dialog.accept();
    };
}

} // namespace

class TstHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTopicHasItsPageLinkedFromTheContents()
    {
        const QStringList contentsLinks = LocalLinks(THelp::ContentsPage());
        const QList<THelp::THelpTopic> topics = AllTopics();
        // The lower bound keeps the loop below from passing when the enumeration comes back empty
        // or shrunken.
        QVERIFY(topics.size() >= 20);
        for (THelp::THelpTopic topic : topics) {
            const QString page = THelp::TopicPage(topic);
            const QString text = PageText(page);
            // A page counts as present only if it holds an h2 heading. A file that is missing
            // reads as empty and fails here.
            QVERIFY2(text.contains(QStringLiteral("<h2>")), qPrintable(page + QStringLiteral(" has no page")));
            QVERIFY2(contentsLinks.contains(page), qPrintable(page + QStringLiteral(" is not in the contents")));
        }
        QVERIFY(contentsLinks.contains(THelp::WebsitePage()));
    }

    // Starting from the contents, every link leads to a page, and every page
    // shipped can be reached.
    void everyLinkLeadsToAPage()
    {
        QStringList toVisit{THelp::ContentsPage()};
        QSet<QString> reached;
        // Walks breadth-first from the contents page. The reached set keeps links that loop back
        // from being followed twice. A missing target is still queued, but it reads as empty and
        // so adds no links.
        while (!toVisit.isEmpty()) {
            const QString page = toVisit.takeFirst();
            if (reached.contains(page))
                continue;
            reached.insert(page);
            for (const QString &link : LocalLinks(page)) {
                QVERIFY2(QFile::exists(link), qPrintable(page + QStringLiteral(" links to the missing ") + link));
                toVisit << link;
            }
        }
        // Every file under :/help must have been reached by that walk.
        for (const QString &name : QDir(QStringLiteral(":/help")).entryList()) {
            const QString page = QStringLiteral(":/help/") + name;
            QVERIFY2(reached.contains(page), qPrintable(page + QStringLiteral(" is unreachable")));
        }
    }

    void helpMenuOpensItsPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << QStringLiteral("Contents1") << QStringLiteral("qrc:/help/contents.html");
        QTest::newRow("technical support") << QStringLiteral("TechnicalSupport1")
                                           << QStringLiteral("qrc:/help/topic-1041.html");
        QTest::newRow("questions") << QStringLiteral("FrequentlyAskedQuestions1")
                                   << QStringLiteral("qrc:/help/topic-911.html");
        QTest::newRow("website") << QStringLiteral("VisitOurInternetWebsite1")
                                 << QStringLiteral("qrc:/help/website.html");
    }
    void helpMenuOpensItsPages()
    {
        QFETCH(QString, entry);
        MainWindowFixture f;
        QVERIFY(f.Start());
        QString shown;
        ModalScript script({NotePage(shown)});
        // Trigger takes the action's object name as a char string, which is why the entry is
        // converted to Latin-1.
        f.Trigger(entry.toLatin1().constData(), script);
        // QTEST compares the value against the current row's page column.
        QTEST(shown, "page");
        QCOMPARE(script.Unexpected, 0);
    }

    // The dialogs' Help buttons reach their topic; the help window finds its
    // way back to the contents and back again.
    void dialogHelpButtonOpensItsTopic()
    {
        TPersonalInformation dialog;
        dialog.show();
        QStringList visited;
        // Records the topic page, then the contents page after ContentsButton is clicked, then the
        // topic page again after BackButton is clicked. If any of the three widgets is missing,
        // nothing is recorded and the comparison below fails.
        const Step browse = [&visited](QDialog &window) {
            auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
            auto *contents = window.findChild<QPushButton *>(QStringLiteral("ContentsButton"));
            auto *back = window.findChild<QPushButton *>(QStringLiteral("BackButton"));
            if (browser && contents && back) {
                visited << browser->source().toString();
                QTest::mouseClick(contents, Qt::LeftButton);
                visited << browser->source().toString();
                QTest::mouseClick(back, Qt::LeftButton);
                visited << browser->source().toString();
            }
            window.accept();
        };
        ModalScript script({browse});
        script.Run([&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("HelpButton")), Qt::LeftButton);
        });
        QCOMPARE(visited, (QStringList{QStringLiteral("qrc:/help/topic-2102.html"),
                                       QStringLiteral("qrc:/help/contents.html"),
                                       QStringLiteral("qrc:/help/topic-2102.html")}));
    }
};

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
