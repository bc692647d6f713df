// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's hold on a bank file: every character it does not edit stays as it was read.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include "editor/logic/BankDocument.h"
#include "editor/logic/EditHistory.h"
#include "sentence/logic/BankReader.h"

namespace {

// Three entries, at indexes 0 to 2, with a comment between the second and the third. The accents,
// the escaped ampersand and the plus signs inside the header comment are there to show any byte
// that is changed or wrongly taken for an entry.
const QByteArray smallBank = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!--\nEn-tête : +...+ encadre le verbe.\n-->\n"
                             "<phrases>\n"
                             "  <phrase>Le chat +dort+.</phrase>\n"
                             "  <phrase>Nous +avons_visité+ Paris &amp; Lyon.</phrase>\n"
                             "  <!-- 2 -->\n"
                             "  <phrase>Il +pleut+.</phrase>\n"
                             "</phrases>\n";

// Stops the whole run when the data is refused: QVERIFY returns without a value, so it cannot be
// used in a function that has to return a document.
BankDocument parsed(const QByteArray& data)
{
    QString error;
    const auto document = BankDocument::parse(data, &error);
    if (!document)
        qFatal("%s", qPrintable(error));
    return *document;
}

}

// Each test parses bytes into a BankDocument, edits entries by index and compares what
// serialised() writes with the exact bytes expected. The last test puts documents into an
// EditHistory instead.
class TestEditorDocument : public QObject {
    Q_OBJECT
private slots:
    void everyShippedBankIsWrittenBackByteForByte()
    {
        // The source folder comes from the build as a string literal and is joined to the folder's
        // name at compile time.
        QDirIterator files(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello"), {QStringLiteral("*.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int banks = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray data = file.readAll();
            const BankReadResult loaded = readBank(data);
            // An XML file the game's own reader does not accept as a bank is passed over. For
            // those it accepts, the editor must accept them too, or parsed() stops the run.
            if (!loaded.ok)
                continue;
            const BankDocument document = parsed(data);
            QCOMPARE(document.serialised(), data);
            // The editor reads the entries the game reads, in the same order.
            QStringList texts;
            for (const DocumentEntry& entry : document.entries())
                texts.append(entry.text);
            QCOMPARE(texts.size(), loaded.entries.size());
            // The document keeps a line break as the two characters backslash and n. Turning them
            // into white space and simplifying both sides makes each run of spaces or breaks one
            // space, so the words are compared and not the layout.
            for (int i = 0; i < texts.size(); ++i)
                QCOMPARE(QString(texts[i]).replace(QStringLiteral("\\n"), QStringLiteral(" \n")).simplified(),
                         QString(loaded.entries[i]).simplified());
            ++banks;
        }
        // An empty or wrong folder would otherwise pass without comparing anything.
        QVERIFY2(banks >= 30, "the shipped banks were not found");
    }

    void editingOneEntryLeavesEveryOtherByteInPlace()
    {
        BankDocument document = parsed(smallBank);
        // Entry text is handed out unescaped: &amp; in the file is a plain & here.
        QCOMPARE(document.entry(1).text, QStringLiteral("Nous +avons_visité+ Paris & Lyon."));
        document.setEntry(1, {QStringLiteral("phrase"), QStringLiteral("Tom & Léa +lisent+ <vite>.")});
        QByteArray expected = smallBank;
        // The expected bytes are the original with this one text replaced, so a change anywhere
        // else fails. The new text must be written with its &, < and > escaped.
        expected.replace("Nous +avons_visité+ Paris &amp; Lyon.", "Tom &amp; Léa +lisent+ &lt;vite&gt;.");
        QCOMPARE(document.serialised(), expected);
        QCOMPARE(parsed(document.serialised()).entry(1).text, QStringLiteral("Tom & Léa +lisent+ <vite>."));
    }

    void insertRemoveAndMoveKeepTheCommentsWhereTheyStand()
    {
        BankDocument document = parsed(smallBank);
        // Index 3 is the size, so this appends. With the entries named by their first words: Le,
        // Nous, Il, Elle; then Tu goes in front; removing index 2 takes out Nous; moving 2 to 0
        // gives Il, Tu, Le, Elle. The comment had two entries before it when the move began and
        // still has two after it: the entries shift past it.
        document.insertEntry(3, {QStringLiteral("phrase"), QStringLiteral("Elle +chante+.")});
        document.insertEntry(0, {QStringLiteral("phrase"), QStringLiteral("Tu +ris+.")});
        document.removeEntry(2);
        document.moveEntry(2, 0);
        QCOMPARE(QString::fromUtf8(document.serialised()),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!--\nEn-tête : +...+ encadre le verbe.\n-->\n"
                                "<phrases>\n"
                                "  <phrase>Il +pleut+.</phrase>\n"
                                "  <phrase>Tu +ris+.</phrase>\n"
                                "  <!-- 2 -->\n"
                                "  <phrase>Le chat +dort+.</phrase>\n"
                                "  <phrase>Elle +chante+.</phrase>\n"
                                "</phrases>\n"));
    }

    void anEmptyBankTakesItsFirstEntryInsideTheRoot()
    {
        BankDocument document = parsed("<?xml version=\"1.0\"?>\n<contenu>\n</contenu>\n");
        QCOMPARE(document.size(), 0);
        // There is no neighbour whose indentation could be followed, so the new line gets two
        // spaces. Removing the entry must take its whole line away and give back the first bytes.
        document.insertEntry(0, {QStringLiteral("oui"), QStringLiteral("Il mange +une pomme+.")});
        QCOMPARE(document.serialised(), QByteArray("<?xml version=\"1.0\"?>\n<contenu>\n  <oui>Il mange +une pomme+.</oui>\n</contenu>\n"));
        document.removeEntry(0);
        QCOMPARE(document.serialised(), QByteArray("<?xml version=\"1.0\"?>\n<contenu>\n</contenu>\n"));
    }

    void aFileTheEditorCannotRewriteSafelyIsRefusedInFrench_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("said");
        // The byte e9 is é in Latin-1; followed by a plain t it is not a valid UTF-8 sequence.
        QTest::newRow("latin-1") << QByteArray("<phrases><phrase>\xe9t\xe9</phrase></phrases>") << "UTF-8";
        QTest::newRow("unclosed") << QByteArray("<phrases><phrase>Il +dort+.</phrases>") << "bien formé";
        QTest::newRow("nothing") << QByteArray("") << "racine";
    }
    void aFileTheEditorCannotRewriteSafelyIsRefusedInFrench()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, said);
        QString error;
        // A refusal gives an empty result and puts its reason in error.
        QVERIFY(!BankDocument::parse(data, &error));
        QVERIFY2(error.contains(said), qPrintable(error));
    }

    void historyUndoesRedoesAndKnowsWhatIsUnsaved()
    {
        EditHistory history(parsed(smallBank));
        QVERIFY(!history.unsaved());
        // A copy: editing it leaves the history alone until change() is called.
        BankDocument next = history.current();
        next.removeEntry(0);
        history.change(next);
        history.change(next);   // no change, no step
        QVERIFY(history.unsaved());
        history.undo();
        // One undo is enough to reach the start, which shows that the second change() added no
        // step.
        QVERIFY(!history.canUndo());
        // Unsaved is judged against the saved state, not by whether edits were made: back at the
        // parsed document nothing is left to save. After markSaved() on the shorter document, the
        // same undo does leave something unsaved.
        QVERIFY(!history.unsaved());
        history.redo();
        QCOMPARE(history.current().size(), 2);
        history.markSaved();
        QVERIFY(!history.unsaved());
        history.undo();
        QVERIFY(history.unsaved());
    }
};

QTEST_GUILESS_MAIN(TestEditorDocument)
#include "tst_editordocument.moc"
