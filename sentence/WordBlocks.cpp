// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence laid out as word blocks: one holder per token, lines wrapped inside the layout
// box, invisible spacers between words, then scaled and placed in the box. The arithmetic is
// the logic library's; this file makes the display objects.
#include "kit/GameHost.h"

#include "platform/Accessible.h"
#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"
#include "sentence/logic/WordLayout.h"

QString SentenceView::texteDuBloc(const DisplayObject* bloc) const
{
    const int num = bloc ? bloc->property("num").toInt() : -1;
    if (num < 0 || num >= arrayTextes.size() || !arrayTextes[num])
        return {};
    return arrayTextes[num]->text();
}

QStringList SentenceView::textesEncadres() const
{
    QStringList texts;
    for (const Obj& bloc : blocsEncadres)
        texts.append(texteDuBloc(bloc));
    return texts;
}

void GameHost::initChampTexte(TextField* field)
{
    field->setMouseEnabled(false);
    switch (settings_.id_police) {
    case 2: settings_.formatTexte.font = QStringLiteral("OpenDys"); break;
    case 3: settings_.formatTexte.font = QStringLiteral("Andika"); break;
    default: settings_.formatTexte.font = QStringLiteral("Dosis"); break;
    }
    settings_.formatTexte.colour = settings_.couleur;
    field->setFormat(settings_.formatTexte);
    field->setAutoSize();
}

TextField* GameHost::creationMot(const QString& text)
{
    auto* field = new TextField();
    initChampTexte(field);
    field->setText(text);
    setAccessible(field, AccessibleRole::Word);
    return field;
}

namespace {
// Blocks are measured by their advance, not by their field's blank margins, so that "vite,"
// closes up; a spacer counts its whole field, margins included, as the word gap.
double advanceOf(GameHost& app, const QString& text, double size)
{
    TextField probe;
    app.initChampTexte(&probe);
    TextFormat format = probe.format();
    format.size = size;
    probe.setFormat(format);
    probe.setText(text);
    return probe.textWidth();
}

// The container's local point `local` put at the scene point (x, y), the container turned.
QPointF originFor(const QPointF& local, double scale, double turn, double x, double y)
{
    const QPointF s = local * scale;
    QPointF turned = s;
    if (turn > 45)
        turned = QPointF(-s.y(), s.x());
    else if (turn < -45)
        turned = QPointF(s.y(), -s.x());
    return QPointF(x - turned.x(), y - turned.y());
}
}

void layOutSentence(GameHost& app, SentenceView& view, const QStringList& tokens, const LayoutBox& box)
{
    removeSentence(app, view);
    LayoutParams params;
    params.lineLimit = box.lineLimit;
    params.spacerLimit = box.spacerLimit;
    params.restartAfterApostrophe = box.restartAfterApostrophe;
    params.ecranLarge = app.settings().ecranLarge;
    params.size = app.settings().formatTexte.size;
    params.spacerExtra = 2 * TextField::gutter;
    const WordLayout layout = layOutWords(tokens, params, [&app](const QString& text, double size) {
        return advanceOf(app, text, size);
    });
    // Every restart lowers the size for good, for every later sentence of either player.
    app.keepSentenceSize(layout.size);

    auto* container = new DisplayObject(QStringLiteral("clipPhrase"));
    for (const PlacedBlock& placed : layout.blocks) {
        auto* holder = new DisplayObject(QStringLiteral("bloc%1").arg(placed.num));
        holder->setProperty("num", placed.num);
        holder->setProperty("index", int(view.arrayBlocs.size()));
        setAccessible(holder, AccessibleRole::Word);
        TextField* block = app.creationMot(placed.shown);
        holder->addChild(block);
        holder->setXY(placed.x, placed.y);
        container->addChild(holder);
        view.arrayBlocs.append(holder);
        view.arrayTextes.append(block);
    }
    for (const PlacedSpacer& placed : layout.spacers) {
        auto* gap = new DisplayObject(QStringLiteral("espace"));
        gap->setMouseEnabled(false);
        TextField* dot = app.creationMot(QStringLiteral("."));
        dot->setAlpha(0);
        gap->addChild(dot);
        gap->setXY(placed.x, placed.y);
        container->addChild(gap);
    }
    view.longueurPhrase = layout.longueurPhrase;
    view.nombreLignes = layout.nombreLignes;

    const QRectF bounds = container->contentBounds();
    const BoxPlacement p = placeInBox(bounds.width(), bounds.height(), box);
    container->setScale(p.scale);
    container->setRotationDeg(p.turn);
    const QPointF origin = originFor(bounds.topLeft(), p.scale, p.turn, p.x, p.y);
    container->setXY(origin.x(), origin.y());
    app.platform().stage->root()->addChild(container);
    view.clipPhrase = container;
}

void removeSentence(GameHost& app, SentenceView& view)
{
    for (const Obj& bloc : view.arrayBlocs)
        if (bloc)
            app.platform().tweens->kill(bloc.data());
    app.remove(view.clipPhrase);
    view.arrayBlocs.clear();
    view.arrayTextes.clear();
    view.blocsEncadres.clear();
}

void GameHost::affichePhrase(const QStringList& tokens)
{
    layOutSentence(*this, solo().view, tokens, LayoutBox::fullScreen(W(), H()));
}

void GameHost::removePhrase()
{
    removeSentence(*this, solo().view);
}

QString GameHost::texteDuBloc(DisplayObject* bloc) const
{
    return solo().view.texteDuBloc(bloc);
}
