// The kinds' table of the editor: every registered kind has one row, and
// every drawing tool creates a registered kind through exactly one row.
#include "core/TClassRegistry.h"
#include "objects/StandardClasses.h"
#include "ui/TGBusinessCardPanel32.h"
#include "ui/TKindEditing.h"

#include <QTest>
#include <algorithm>
#include <set>

namespace {

// Every tool but psPointing, which creates nothing; psCircleText is the last.
std::vector<TLPanelState> DrawingTools()
{
    std::vector<TLPanelState> tools;
    for (int state = int(TLPanelState::psLabel); state <= int(TLPanelState::psCircleText); ++state)
        tools.push_back(TLPanelState(state));
    return tools;
}

} // namespace

class TestKindEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRegisteredKindHasExactlyOneRow()
    {
        std::set<QByteArray> rowClasses;
        for (const TKindEditing &row : TKindEditing::Rows()) {
            QVERIFY2(rowClasses.insert(row.ClassName).second, row.ClassName);
            QCOMPARE(TKindEditing::ForClass(row.ClassName), &row);
        }
        const std::vector<QByteArray> registered = StandardClasses().ClassNames();
        QCOMPARE(rowClasses, std::set<QByteArray>(registered.begin(), registered.end()));
        QVERIFY(!TKindEditing::ForClass("TGBaseLabel"));
    }

    void everyToolCreatesARegisteredKindThroughOneRow()
    {
        for (const TLPanelState tool : DrawingTools()) {
            int rows = 0;
            for (const TKindEditing &row : TKindEditing::Rows())
                rows += int(std::count(row.Tools.begin(), row.Tools.end(), tool));
            QCOMPARE(rows, 1);
            const TKindEditing *kind = TKindEditing::ForTool(tool);
            QVERIFY(kind);
            QVERIFY2(StandardClasses().Find(kind->ClassName), kind->ClassName);
        }
        QVERIFY(!TKindEditing::ForTool(TLPanelState::psPointing));
    }
};

QTEST_APPLESS_MAIN(TestKindEditing)
#include "tst_kind_editing.moc"
