// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function choice that ends a lab question: the three candidates and the texts of the
// correction.
#include <QList>
#include <QString>

class Random;

// "un sujet", "un COD (complément d'objet direct)"...: a function's long name by category.
QString retrouveNomFonction3DepuisId(int category);

// The right function and two others of those in play, in random order (as many as there are
// functions in play when fewer than three).
QList<int> candidatsChoix(const QList<int>& inPlay, int numF, Random& random);

// What the correction says of the blue group after a time-out without an answer: a group of
// words or a single word, by how many words it holds now.
QString texteGroupe(int nombreMots, int numF);
// The line under a wrong choice.
QString texteMauvaiseReponse(int numF);
