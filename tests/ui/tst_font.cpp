// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences' font: Andika, or OpenDyslexic chosen by a teacher on the menu, for every game;
// kept for the run; long sentences still fit in either.
#include <QTemporaryDir>
#include <QtTest>

#include "sentence/logic/BankReader.h"
#include "tests/ui/support/AppHarness.h"

namespace {
QString fontOfBlocks(AppHarness& h)
{
    QSet<QString> fonts;
    for (const auto& t : h.app().solo().view.arrayTextes)
        if (t)
            fonts.insert(t->format().font);
    return fonts.size() == 1 ? *fonts.begin() : QString();
}

QString longest(const QString& relative)
{
    QFile file(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString best;
    for (const QString& entry : readBank(file.readAll()).entries)
        if (entry.size() > best.size())
            best = entry;
    return best;
}
}

class FontTest : public QObject {
    Q_OBJECT
private slots:
    void menuToggleReachesEveryGame_data()
    {
        QTest::addColumn<int>("game");
        for (int game : {1, 2, 3, 4, 5})
            QTest::newRow(qPrintable(QString::number(game))) << game;
    }
    void menuToggleReachesEveryGame()
    {
        QFETCH(int, game);
        AppHarness h;
        QCOMPARE(h.app().settings().id_police, 3);
        QVERIFY(h.tap("menuTop.btPolice"));
        QCOMPARE(h.app().settings().id_police, 2);
        auto* label = qobject_cast<TextField*>(h.obj("menuTop.btPolice.val"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString("Lecture : OpenDyslexic"));
        QCOMPARE(label->format().font, QString("OpenDys"));
        QVERIFY(h.enterGame(game));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2.5);
        QVERIFY(!h.app().solo().view.arrayTextes.isEmpty());
        QCOMPARE(fontOfBlocks(h), QString("OpenDys"));
        // Kept for the run: back on the menu it still reads OpenDyslexic; a second tap goes back.
        QVERIFY(h.tap("clipQuitte.btQuitte"));
        h.wait(0.5);
        QVERIFY(h.tap("confirmQuit.btQuitter"));
        h.wait(1);
        QCOMPARE(h.screen(), 2);
        QCOMPARE(qobject_cast<TextField*>(h.obj("menuTop.btPolice.val"))->text(), QString("Lecture : OpenDyslexic"));
        QVERIFY(h.tap("menuTop.btPolice"));
        QCOMPARE(h.app().settings().id_police, 3);
    }

    // The longest sentence of each verb bank, in OpenDyslexic at 1024 x 768, stays inside the
    // lines and between the banner and the validate button.
    void longSentencesFitInOpenDyslexic()
    {
        for (const char* bank : {"1/niv1.xml", "1/niv2.xml"}) {
            QTemporaryDir data;
            const QString sentence = longest(QString::fromLatin1(bank));
            QVERIFY(!sentence.isEmpty());
            QVERIFY(writeFile(data.path(), "1/niv1.xml", bankXml({sentence})));
            QVERIFY(writeFile(data.path(), "1/niv2.xml", bankXml({sentence})));
            HarnessOptions o;
            o.dataDir = data.path();
            AppHarness h(o);
            QVERIFY(h.tap("menuTop.btPolice"));
            QVERIFY(h.enterGame(1));
            // Level 2 asks a sentence of either level: level 1 leaves out one with several verbs.
            QVERIFY(h.tap("options.boxNiveau.bt02"));
            QVERIFY(h.tap("options.btValider"));
            h.wait(2.5);
            const QRectF seen = h.obj("clipPhrase")->stageBounds();
            QVERIFY2(seen.left() >= 0 && seen.right() <= h.app().W(), bank);
            QVERIFY(seen.top() >= h.obj("consigne")->stageBounds().bottom());
            QVERIFY(seen.bottom() <= h.obj("btValider")->stageBounds().top());
        }
    }
};

QTEST_MAIN(FontTest)
#include "tst_font.moc"
