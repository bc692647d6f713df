// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class of 30 over a school year, generated with a fixed seed: about 100,000 answers over the
// five games, each pupil with categories they master and a pair they mix up.
#include "carnet/SqlCarnetStore.h"

#include <QRandomGenerator>
#include <QUuid>

namespace CarnetYear {
// Fills a CarnetStore with a made-up class, its series and its answers. fill() stores the pupils,
// then draws a pupil, a game table and a start time for one series after another until enough
// answers are written. The store receives each series before its answers, and its closing after
// them. Ids and choices all come from one generator, so adding, removing or moving a draw changes
// everything drawn after it.
inline QString id(QRandomGenerator& random)
{
    // Seeded, so two runs make the same carnet.
    return QUuid::fromRfc4122(QByteArray::number(random.generate64(), 16).rightJustified(16, '0')).toString(QUuid::WithoutBraces);
}

// A table needs at least two categories: fill() reads the first two by index to choose a wrong
// answer.
struct GameTable {
    int game;
    CategoryKind kind;
    QStringList categories;
};

inline QList<GameTable> games()
{
    return {
        {2, CategoryKind::Function, {"COD", "Attribut", "Épithète", "COI", "CDN", "CC"}},
        {3, CategoryKind::Function, {"Sujet", "COD", "Attribut", "COI", "CC"}},
        {4, CategoryKind::WordClass, {"Nom", "Adjectif", "Adverbe", "Pronom", "Déterminant", "Préposition"}},
        {5, CategoryKind::Clause, {"Relative", "Conjonctive", "Participiale", "Interrogative indirecte", "Infinitive"}},
        {1, CategoryKind::VerbLevel, {"Verbe conjugué", "Verbes conjugués"}},
    };
}

inline const QStringList& firstNames()
{
    static const QStringList names = {
        "Léa", "Hugo", "Chloé", "Nathan", "Inès", "Lucas", "Manon", "Adam", "Jade", "Louis", "Zoé", "Gabriel",
        "Camille", "Raphaël", "Sarah", "Arthur", "Lina", "Jules", "Emma", "Noah", "Anaïs", "Théo", "Maëlys",
        "Sacha", "Yasmine", "Timéo", "Clémence", "Ethan", "Romane", "Aurélien"};
    return names;
}

// `answers` answers in all, spread over September to June.
inline int fill(CarnetStore& store, int answers, quint32 seed = 2026)
{
    QRandomGenerator random(seed);
    const qint64 day = 86'400'000;
    // Local time, so the stored milliseconds depend on the time zone of the machine.
    const qint64 september = QDateTime(QDate(2025, 9, 1), QTime(8, 30)).toMSecsSinceEpoch();
    QList<Profile> pupils;
    for (const QString& name : firstNames()) {
        pupils << Profile{id(random), name, int(random.bounded(12)), september, QString()};
        store.addProfile(pupils.last());
    }
    const QList<GameTable> tables = games();
    int written = 0;
    while (written < answers) {
        const Profile& pupil = pupils[random.bounded(int(pupils.size()))];
        const GameTable& table = tables[random.bounded(int(tables.size()))];
        // Days 0 to 299 after 1 September 2025 reach 27 June 2026, and each series starts less
        // than eight hours after 8:30.
        const qint64 start = september + qint64(random.bounded(300)) * day + random.bounded(8 * 3600) * 1000LL;
        SeriesRecord series{id(random), pupil.id, table.game, 1 + int(random.bounded(2)), QStringLiteral("10 questions"),
                            start, 0, 0, 0, SeriesEnd::Unfinished, 0};
        store.addSeries(series);
        const int questions = 10;
        double score = 0;
        // The second condition cuts the last series short: 25 answers make series of 10, 10 and 5.
        // The return value is thus exactly the number asked for, or 0 if that was not positive.
        for (int q = 0; q < questions && written < answers; ++q, ++written) {
            AnswerRecord a;
            a.id = id(random);
            a.seriesId = series.id;
            a.bankFile = QStringLiteral("%1/phrases.xml").arg(table.game);
            a.entryIndex = int(random.bounded(120));
            a.sentence = QStringLiteral("Phrase %1 du jeu %2 : le chat de la voisine dort au soleil.").arg(a.entryIndex).arg(table.game);
            a.kind = table.kind;
            a.categoryAsked = table.categories[random.bounded(int(table.categories.size()))];
            // Each pupil mixes up the first two categories of a table a little more as they go.
            const int progress = int((start - september) / (30 * day));
            // progress counts whole 30-day steps, 0 to 9, and raises the chance of a right answer.
            // With face 4 and progress 3 the limit is 55 + 9 + 8 = 72, so 72 draws in 100 are
            // right. Face 11 at progress 9 gives 104, above any draw, and such a pupil makes no
            // mistake.
            const bool right = random.bounded(100) < 55 + progress * 3 + int(pupil.face) * 2;
            a.outcome = right ? Outcome::Right : Outcome::Wrong;
            a.points = right ? 1 : 0;
            // A wrong answer to the first category names the second; a wrong answer to any other
            // names the first. Verb-level answers store no category, right or wrong.
            const QString other = a.categoryAsked == table.categories[0] ? table.categories[1] : table.categories[0];
            a.categoryAnswered = table.kind == CategoryKind::VerbLevel ? QString() : right ? a.categoryAsked : other;
            a.answer = right ? QStringLiteral("Vrai") : QStringLiteral("Faux");
            a.timeTakenMs = 2000 + int(random.bounded(9000));
            a.answeredMs = start + (q + 1) * 12'000;
            store.addAnswer(a);
            score += a.points;
        }
        store.closeSeries(series.id, SeriesEnd::Finished, start + questions * 12'000 + 5000, score);
    }
    return written;
}
} // namespace CarnetYear
