/*
 * Checks how document slots are handed out, reused and flagged in DocumentTables. Slots are
 * numbered from 1, a flag is -1 when set and 0 when clear, and TakeDocSlot() returns 0 when it has
 * no slot to give. Each test builds its own tables, so none depends on what another left behind.
 */
#include "editor/windows/DocumentTables.h"

#include <QTest>

class TestDocumentTables : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOneSlotInUse();
    void growsWhenEverySlotIsInUse();
    void lowestClosedSlotFirst();
    void neverShrinks();
    void changedIsKeptForTheCreator();
    void fullTablesGiveNoSlot();
    void documentFlagsAreTheSlotsRecord();
    void documentsStayWhereTheyAreAsTheTablesGrow();
};

void TestDocumentTables::startsWithOneSlotInUse()
{
    DocumentTables tables;
    QCOMPARE(tables.slotCount(), 1);
    QCOMPARE(tables.slot(1).Closed, qint16(0));
    QCOMPARE(tables.slot(1).Changed, qint16(0));
    QCOMPARE(tables.HasOpenDocs(), qint16(-1));
}

void TestDocumentTables::growsWhenEverySlotIsInUse()
{
    DocumentTables tables;
    // Slot 1 is in use from the start, so the first slot taken is 2.
    QCOMPARE(tables.TakeDocSlot(), 2);
    QCOMPARE(tables.TakeDocSlot(), 3);
    QCOMPARE(tables.slotCount(), 3);
    QCOMPARE(tables.slot(3).Closed, qint16(0));
}

void TestDocumentTables::lowestClosedSlotFirst()
{
    DocumentTables tables;
    tables.TakeDocSlot();
    tables.TakeDocSlot();
    tables.TakeDocSlot();
    tables.slot(3).Closed = -1;
    tables.slot(2).Closed = -1;
    // Slots 1 to 4 exist, with 3 closed before 2. They come back by number, not by time of
    // closing; slot 4 is still in use after that, so the next one is new: 5.
    QCOMPARE(tables.TakeDocSlot(), 2);
    QCOMPARE(tables.TakeDocSlot(), 3);
    QCOMPARE(tables.TakeDocSlot(), 5);
}

void TestDocumentTables::neverShrinks()
{
    DocumentTables tables;
    for (int i = 0; i < 3; ++i) {
        tables.TakeDocSlot();
    }
    for (int n = 1; n <= 4; ++n) {
        tables.slot(n).Closed = -1;
    }
    QCOMPARE(tables.HasOpenDocs(), qint16(0));
    QCOMPARE(tables.slotCount(), 4);
    // Closed slots stay in the tables, so this reopens slot 1 and the count remains 4.
    QCOMPARE(tables.TakeDocSlot(), 1);
    QCOMPARE(tables.slotCount(), 4);
    QCOMPARE(tables.HasOpenDocs(), qint16(-1));
}

void TestDocumentTables::changedIsKeptForTheCreator()
{
    DocumentTables tables;
    tables.slot(1).Changed = -1;
    tables.slot(1).Closed = -1;
    QCOMPARE(tables.TakeDocSlot(), 1);
    // Taking the slot clears Closed but leaves Changed at -1, so whoever takes a slot has to reset
    // it.
    QCOMPARE(tables.slot(1).Changed, qint16(-1));
}

void TestDocumentTables::fullTablesGiveNoSlot()
{
    DocumentTables tables;
    // The count has to go up with each slot taken, or this loop would not end.
    while (tables.slotCount() < DocumentTables::MaxSlots) {
        QVERIFY(tables.TakeDocSlot() != 0);
    }
    QCOMPARE(tables.TakeDocSlot(), 0);
    tables.slot(7).Closed = -1;
    QCOMPARE(tables.TakeDocSlot(), 7);
}

void TestDocumentTables::documentFlagsAreTheSlotsRecord()
{
    DocumentTables tables;
    Document &document = tables.document(1);
    document.markChanged();
    document.markClosed();
    QCOMPARE(tables.slot(1).Changed, qint16(-1));
    QCOMPARE(tables.slot(1).Closed, qint16(-1));
    QCOMPARE(tables.HasOpenDocs(), qint16(0));
    // Reopening through the tables makes the document open again, still marked as changed, because
    // both share one set of flags.
    QCOMPARE(tables.TakeDocSlot(), 1);
    QVERIFY(document.isOpen());
    QVERIFY(document.isChanged());
    document.markUnchanged();
    QCOMPARE(tables.slot(1).Changed, qint16(0));
}

void TestDocumentTables::documentsStayWhereTheyAreAsTheTablesGrow()
{
    // A window keeps its document while other slots are made.
    DocumentTables tables;
    // Holding the address checks that growth moves no document: a container that relocated its
    // elements would leave this pointer dangling.
    Document *first = &tables.document(1);
    first->setCaption(QStringLiteral("first"));
    for (int i = 0; i < 1000; ++i) {
        tables.TakeDocSlot();
    }
    QCOMPARE(&tables.document(1), first);
    QCOMPARE(first->caption(), QStringLiteral("first"));
}

QTEST_GUILESS_MAIN(TestDocumentTables)
#include "tst_DocumentTables.moc"
