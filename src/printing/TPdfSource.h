#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QVector>
#include <unordered_map>

// A PDF as Qt's writer makes it, read back object by object: a classic
// cross-reference table, objects found through it, no object streams. It
// serves the composer, which reuses the objects of such a document in
// another; it is not a reader for PDFs from elsewhere. Whatever does not
// have the expected shape fails with EQuandrelError.
class TPdfSource
{
public:
    // One object as written: the text between "obj" and "stream" or
    // "endobj", and the stream's raw (still encoded) bytes when it has one.
    struct TObject
    {
        QByteArray Body;
        QByteArray Stream;
        bool HasStream = false;
    };

    explicit TPdfSource(const QByteArray &document);

    const TObject &Object(int number) const;
    // The document information dictionary; 0 when there is none.
    int Info() const { return FInfo; }
    // The page objects in their order.
    const QVector<int> &Pages() const { return FPages; }

    // The raw text of a dictionary entry's value ("9 0 R", "/FlateDecode",
    // "[0 0 612 792]"); empty when the key is missing.
    static QByteArray Value(const QByteArray &body, const QByteArray &key);
    // The object a dictionary entry refers to; throws when it is no reference.
    static int Reference(const QByteArray &body, const QByteArray &key);
    // Every object the text refers to ("N G R"), in order, strings left out.
    static QVector<int> References(const QByteArray &body);
    // The text with each reference's object number changed through the map;
    // numbers not in the map stay as they are.
    static QByteArray Renumbered(const QByteArray &body, const QHash<int, int> &numbers);

private:
    void ReadCrossReferences();
    TObject ReadObject(int number) const;
    void CollectPages(int node, int depth);

    QByteArray FDocument;
    QHash<int, qsizetype> FOffsets;
    // Read on first use; a node map, so that references handed out stay
    // valid while more objects are read.
    mutable std::unordered_map<int, TObject> FObjects;
    mutable QSet<int> FReading;
    int FRoot = 0;
    int FInfo = 0;
    QVector<int> FPages;
};
