#pragma once

#include "printing/TCardLayout.h"

#include <QString>
#include <QStringList>
#include <vector>

// The card stocks the layout dialog offers, read from the stock file shipped
// with the program (share/quandrel/cardstocks.json, docs/printing.md). An
// entry's place in the file is its index, which the settings file keeps as
// PredefLayout, so new stocks only ever go at the end.
//
// Bad input never leaves the user without stocks: an entry that fails its
// checks is left out with a warning and its index stays unused, one of the
// fourteen original places is filled from the built-in table instead, and a
// file that is missing or unreadable as a whole gives the built-in table.
class TCardStocks
{
public:
    // The stocks every release has offered first, in this order.
    static constexpr int OriginalCount = 14;

    // Reads the file; never fails.
    explicit TCardStocks(const QString &fileName);
    // The fourteen original stocks alone.
    static TCardStocks BuiltIn();

    // The shipped file, read at the first call.
    static const TCardStocks &Shipped();
    // Reads the stocks from another file from now on (tests); an empty name
    // goes back to the shipped one.
    static void UseFile(const QString &fileName);
    static QString ShippedFileName();

    // In file order, without the entries that were refused.
    const std::vector<TCardLayout::TPredefined> &Entries() const { return FEntries; }
    const TCardLayout::TPredefined *Find(int index) const;
    // One line per entry refused or file not read, as also sent to the log.
    const QStringList &Warnings() const { return FWarnings; }

    // Every word of the filter occurs in the stock's maker, product number,
    // description or list entry, whatever the case; an empty filter matches
    // every stock.
    static bool Matches(const TCardLayout::TPredefined &stock, const QString &filter);

private:
    TCardStocks() = default;
    void Read(const QString &fileName);
    void Warn(const QString &text);

    std::vector<TCardLayout::TPredefined> FEntries;
    QStringList FWarnings;
};
