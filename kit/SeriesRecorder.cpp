// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/SeriesRecorder.h"

#include <QDateTime>
#include <cmath>

#include "platform/Clock.h"
#include "sentence/logic/BankReader.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// The sentence as the pupil read it: no marks, words joined as the blocks show them.
QString shownSentence(const QString& entry)
{
    QString text = entry;
    text.remove(QLatin1Char('+'));
    return displayedText(text).simplified();
}
}

void SeriesRecorder::seat(int player, const Profile& profile)
{
    // A series asked for stays asked for: the duel's players are chosen after it.
    Seat& seat = seats_.at(player);
    if (seat.profile.id != profile.id)
        seat.seriesId.clear();
    seat.profile = profile;
}

bool SeriesRecorder::keepsFor(int player) const
{
    return keeping() && !seats_.at(player).profile.id.isEmpty();
}

void SeriesRecorder::noteBank(const QString& file, const QStringList& entriesInFileOrder)
{
    // The lab asks the sentence of an entry that also holds its group's function.
    for (int i = 0; i < entriesInFileOrder.size(); ++i)
        for (const QString& key : {entriesInFileOrder[i], splitLabEntry(entriesInFileOrder[i]).sentence})
            if (!origins_.contains(key))
                origins_.insert(key, {file, i});
}

void SeriesRecorder::seriesBegun(int player, int game, int level, const QString& options)
{
    Seat& seat = seats_.at(player);
    seat.seriesId.clear();
    seat.pending = {};
    seat.pending.profileId = seat.profile.id;
    seat.pending.game = game;
    seat.pending.level = level;
    seat.pending.options = options;
    seat.pending.startMs = QDateTime::currentMSecsSinceEpoch();
    seat.questionShownAt = clock_.now();
}

void SeriesRecorder::questionShown(int player)
{
    seats_.at(player).questionShownAt = clock_.now();
}

void SeriesRecorder::answerCorrected(int player, const AnswerGiven& given)
{
    Seat& seat = seats_.at(player);
    if (seat.pending.game == 0 || !keepsFor(player))
        return;
    // The duel's players are chosen after their series is asked for.
    if (seat.seriesId.isEmpty()) {
        seat.pending.profileId = seat.profile.id;
        seat.seriesId = carnet_->beginSeries(seat.pending);
    }
    const EntryOrigin origin = origins_.value(given.entry);
    AnswerRecord answer;
    answer.seriesId = seat.seriesId;
    answer.bankFile = origin.file;
    answer.entryIndex = origin.index;
    answer.sentence = shownSentence(given.entry);
    answer.kind = given.kind;
    answer.categoryAsked = given.asked;
    answer.categoryAnswered = given.answered;
    answer.answer = given.answer;
    answer.outcome = given.outcome;
    answer.points = given.points;
    answer.timeTakenMs = int(std::lround(1000 * (clock_.now() - seat.questionShownAt)));
    answer.timedOut = given.timedOut;
    carnet_->recordAnswer(answer);
}

void SeriesRecorder::seriesEnded(int player, SeriesEnd end, double score)
{
    Seat& seat = seats_.at(player);
    if (!seat.seriesId.isEmpty() && keeping())
        carnet_->endSeries(seat.seriesId, end, score);
    seat.seriesId.clear();
    seat.pending = {};
}

QString SeriesRecorder::reworkLine(int player)
{
    return keepsFor(player) ? carnet_->reworkLine(seats_.at(player).profile.id) : QString();
}
