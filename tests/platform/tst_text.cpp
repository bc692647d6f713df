// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a text field draws: every word of a sentence in the one face its format names, glyph
// for glyph the upright file of that font's package, whatever letters the word holds.
#include <QApplication>
#include <QDirIterator>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStandardPaths>
#include <QTextLayout>
#include <QtTest>
#include <cmath>

#include "platform/TextField.h"

namespace {
// Where the font packages put their files.
QString installedFontFile(const QString& fileName)
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/fonts");
    folders << QStringLiteral("/usr/local/share/fonts") << QStringLiteral("/usr/share/fonts");
    for (const QString& folder : folders) {
        QDirIterator it(folder, {fileName}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext())
            return it.next();
    }
    return {};
}

constexpr int margin = 10;   // room for glyphs that reach past the field's box

QImage canvasFor(const TextField& field)
{
    QImage image(int(std::ceil(field.width())) + 2 * margin, int(std::ceil(field.height())) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawnByField(TextField& field)
{
    QImage image = canvasFor(field);
    QPainter painter(&image);
    painter.translate(margin, margin);
    field.paint(&painter, nullptr, nullptr);
    return image;
}

// The same line shaped and drawn from one font file alone: no other family, no other style,
// no fallback, no synthesised slant or weight can take part.
QImage drawnFromFile(const TextField& field, const QString& file)
{
    const QRawFont raw(file, qRound(field.format().size), QFont::PreferNoHinting);
    QTextLayout layout(field.text());
    layout.setRawFont(raw);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QImage image = canvasFor(field);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(field.format().colour);
    painter.translate(margin, margin);
    // The runs sit on the line's baseline already.
    for (const QGlyphRun& run : layout.glyphRuns())
        painter.drawGlyphRun(QPointF(TextField::gutter, TextField::gutter), run);
    return image;
}

// Mean difference of the alpha channel, 0 to 255: under 1 is the same glyphs, antialiasing aside.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

QString fontFileName(const QString& assetName, bool bold)
{
    if (assetName == QLatin1String("Dosis"))
        return bold ? QStringLiteral("Dosis-Bold.otf") : QStringLiteral("Dosis-Book.otf");
    if (assetName == QLatin1String("OpenDys"))
        return bold ? QStringLiteral("OpenDyslexic-Bold.otf") : QStringLiteral("OpenDyslexic-Regular.otf");
    return bold ? QStringLiteral("Andika-Bold.ttf") : QStringLiteral("Andika-Regular.ttf");
}
}

class TestText : public QObject {
    Q_OBJECT
private:
    // Draws the text as a word block does and compares it with the same text from the file.
    void checkDrawnFromItsFile(const QString& assetName, bool bold, double size, const QString& text)
    {
        const QString fileName = fontFileName(assetName, bold);
        const QString file = installedFontFile(fileName);
        if (file.isEmpty())
            QSKIP(qPrintable(fileName + QStringLiteral(" is not installed")));
        TextField field;
        field.setFormat(TextFormat{assetName, size, bold, Qt::white, Qt::AlignLeft});
        field.setText(text);
        const double difference = meanDifference(drawnByField(field), drawnFromFile(field, file));
        QVERIFY2(difference < 1.0, qPrintable(QStringLiteral("\"%1\" is not drawn from %2 alone (mean difference %3)")
                                                  .arg(text, fileName)
                                                  .arg(difference)));
    }

private slots:
    void initTestCase() { Fonts::ensureLoaded(); }

    // The words of "Le vieux savant a découvert dans son laboratoire une étrange pierre venue
    // d'une autre planète." at the size of a 1920-wide screen and of a 1024-wide one, then words
    // with a lone "a", accents, capitals and French punctuation.
    void everyWordBlockIsDrawnFromTheUprightBoldFile_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("word");
        const QStringList sentence = {
            QStringLiteral("Le"),     QStringLiteral("vieux"),   QStringLiteral("savant"),      QStringLiteral("a découvert"),
            QStringLiteral("dans"),   QStringLiteral("son"),     QStringLiteral("laboratoire"), QStringLiteral("une"),
            QStringLiteral("étrange"), QStringLiteral("pierre"), QStringLiteral("venue"),       QStringLiteral("d'une"),
            QStringLiteral("autre"),  QStringLiteral("planète"), QStringLiteral("."),
        };
        const QStringList others = {
            QStringLiteral("a"),         QStringLiteral("À"),     QStringLiteral("Ça"),      QStringLiteral("Élise"),
            QStringLiteral("ŒUVRE"),     QStringLiteral("cœur"),  QStringLiteral("aujourd’hui"), QStringLiteral("«"),
            QStringLiteral("»"),         QStringLiteral("…"),     QStringLiteral("naïf"),    QStringLiteral("Août"),
            QStringLiteral("façade"),    QStringLiteral("où"),    QStringLiteral("fillette"), QStringLiteral("Âgé"),
        };
        for (const double size : {60.0, 32.0}) {
            for (const QString& word : sentence + others)
                QTest::addRow("%s at %g", qPrintable(word), size) << size << word;
        }
    }
    void everyWordBlockIsDrawnFromTheUprightBoldFile()
    {
        QFETCH(double, size);
        QFETCH(QString, word);
        checkDrawnFromItsFile(QStringLiteral("Andika"), true, size, word);
    }

    // Each asset font, regular and bold, is drawn from its own package's file: the interface,
    // the dyslexia font and the reading font never borrow one another's faces.
    void eachAssetFontIsDrawnFromItsOwnFile_data()
    {
        QTest::addColumn<QString>("assetName");
        QTest::addColumn<bool>("bold");
        for (const QString& asset : {QStringLiteral("Dosis"), QStringLiteral("OpenDys"), QStringLiteral("Andika")}) {
            QTest::addRow("%s regular", qPrintable(asset)) << asset << false;
            QTest::addRow("%s bold", qPrintable(asset)) << asset << true;
        }
    }
    void eachAssetFontIsDrawnFromItsOwnFile()
    {
        QFETCH(QString, assetName);
        QFETCH(bool, bold);
        checkDrawnFromItsFile(assetName, bold, 40, QStringLiteral("Le savant a vu à l'œil « Étoile » ?"));
    }
};

QTEST_MAIN(TestText)
#include "tst_text.moc"
