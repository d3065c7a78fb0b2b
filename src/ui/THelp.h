#pragma once

#include <QObject>

class QString;
class QWidget;

// The help pages, by topic number.
class THelp
{
    Q_GADGET

public:
    // Every topic the program opens. Each has its page "topic-NUMBER.html"
    // under resources/help, linked from the contents page. Dialogs name
    // their topic through this list only, so the list is complete and a
    // test can walk it through the meta-object.
    enum THelpTopic {
        htFrequentlyAskedQuestions = 911,
        htTechnicalSupport = 1041,
        htMainWindow = 2016,
        htPrintCards = 2020,
        htPrintPreview = 2039,
        htBackgroundArt = 2101,
        htPersonalInformation = 2102,
        htPrinterFineTuning = 2103,
        htBottomMarginWarning = 2105,
        htCardLayout = 3101,
        htMultiLineText = 40001,
        htClipArt = 40003,
        htText = 40004,
        htSymbol = 40005,
        htTextEffects = 40008,
        htDidedEreroProperties = 40011,
        htTexture = 40012,
        htRichText = 40013,
        htVodirOrizProperties = 40014,
        htCircleText = 40017,
    };
    Q_ENUM(THelpTopic)

    // Shows the topic's page in the help window (the contents when the
    // topic has no page of its own).
    static void ShowTopic(QWidget *parent, THelpTopic topic);
    // Shows the help file's contents page.
    static void ShowContents(QWidget *parent);
    // Shows the page about the program's home on the Internet.
    static void ShowWebsite(QWidget *parent);

    // The pages' resource paths (the topic's own page is
    // ":/help/topic-NUMBER.html"), registered for reading.
    static QString TopicPage(THelpTopic topic);
    static QString ContentsPage();
    static QString WebsitePage();

private:
    static void ShowPage(QWidget *parent, const QString &page);
};
