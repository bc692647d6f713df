// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence as the pupil will see it: laid out by the game's own code on a scene of the
// pupil's size, in each of the two sentence fonts, with its correction showing; and the
// checker's verdict on it.
#include "editor/EditorLook.h"
#include "editor/EditorParts.h"
#include "editor/SentenceEditor.h"
#include "editor/logic/EntryReview.h"
#include "kit/GameHost.h"
#include "sentence/Sentence.h"
#include "sentence/logic/QuizTokeniser.h"
#include "sentence/logic/Tokeniser.h"

using namespace EditorParts;

namespace {

// Pairs the id handed to inSentenceFont with the name printed above that font's preview.
struct PreviewFont {
    int idPolice;      // as the menu's font button sets it
    QString title;
};
// The order here is the order on screen from top to bottom, and the index is also the slot in
// previews_. A third font would need more than a new row: the loops in buildPreview stop at 2 and
// the heights are summed for two bands.
const PreviewFont previewFonts[2] = {{3, QStringLiteral("Andika")}, {2, QStringLiteral("OpenDyslexic")}};

// Decides two things that have to agree: which tokeniser splits the sentence in buildPreview, and
// whether expectedAnswer reports a true or false answer.
bool isQuiz(BankGame game)
{
    return game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz;
}

// What the game expects from the pupil, said in a line under the preview.
QString expectedAnswer(const BankKind& kind, const EntryDraft& draft)
{
    // With "a" and "b" found, a quiz shows "Vrai", while a game where words are looked for shows
    // "À trouver : a · b".
    const QStringList found = extraireEntre(draft.markup, QStringLiteral("+"), QStringLiteral("+"));
    // The quizzes read the answer from the signs alone, whatever the entry is called.
    if (isQuiz(kind.game))
        return QStringLiteral("Réponse attendue : %1").arg(found.isEmpty() ? QStringLiteral("Faux") : QStringLiteral("Vrai"));
    // substituteSlot counts from 1, and 0 means that none is chosen, so slot 2 reads index 1 of
    // the names. An index past the end gives an empty name rather than a crash.
    if (kind.game == BankGame::Lab)
        return draft.substituteSlot > 0
                   ? QStringLiteral("Remplaçant attendu : %1").arg(substituteNames(kind.number).value(draft.substituteSlot - 1))
                   : QStringLiteral("Remplaçant attendu : aucun n'est choisi");
    return found.isEmpty() ? QStringLiteral("À trouver : rien n'est marqué")
                           : QStringLiteral("À trouver : %1").arg(found.join(QStringLiteral(" · ")));
}

}

// Works in two passes because both fonts share one scale: the first lays out each sentence at the
// pupil's full size and measures its band, the second shrinks both bands and stacks them under
// their labels. Returns the y just below the answer line, in the parent's coordinates, so the
// caller knows where the preview ends.
double SentenceEditor::buildPreview(DisplayObject* parent, double width, double height)
{
    const double u = unit();
    const double g = EditorLook::gap * u;
    const double labelHeight = 0.04 * u;
    const double W = host_.W(), H = host_.H();
    const BankKind k = kind();
    const EntryDraft d = draft();
    const QString sentence = d.markup;
    const TokenisedSentence tokens = isQuiz(k.game) ? decoupePhraseEx2(sentence) : decoupePhrase(sentence);

    // Each font's sentence is laid out on a scene of the pupil's size, as the game lays it out;
    // the preview shows the band of that scene the sentence stands in, across its whole width.
    struct Laid {
        DisplayObject* scene;
        QRectF band;   // in the pupil's scene
    };
    QList<Laid> laid;
    for (int f = 0; f < 2; ++f) {
        auto* pupilScene = new DisplayObject(QStringLiteral("scene"));
        box(pupilScene, QStringLiteral("fond"), QRectF(0, 0, W, H), Palette::violet, false);
        SentenceView& view = previews_[f];
        // Starts from an empty view, so nothing from the preceding build is carried over into this
        // layout.
        view = SentenceView{};
        // The band used when there is no sentence: the middle fifth of the scene, 400 to 600 for H
        // = 1000. It also keeps bandsHeight above zero for the division further down.
        QRectF band(0, 0.4 * H, W, 0.2 * H);
        if (!tokens.tokens.isEmpty() && !sentence.trimmed().isEmpty()) {
            // Layout and marking both run inside the callback, so that they happen while this
            // preview's font is the one in force.
            host_.inSentenceFont(previewFonts[f].idPolice, [&] {
                // The two hunts place their sentence in the question's box and the other games use
                // the full screen; the preview has to make the same choice to break lines where
                // the game does.
                const LayoutBox layout = (k.game == BankGame::VerbHunt || k.game == BankGame::ClassHunt)
                                             ? host_.questionSentenceBox(nullptr)
                                             : LayoutBox::fullScreen(W, H);
                layOutSentence(host_, view, tokens.tokens, layout);
                // The marked positions are indexes into arrayBlocs, so the blocks must have been
                // laid out first.
                for (int p : tokens.marked) {
                    DisplayObject* block = view.arrayBlocs.value(p);
                    if (k.game == BankGame::Lab)
                        encadre1Bloc(host_, block, Palette::blue);
                    else
                        showCorrected(host_, block, Cue::Found, Palette::green);
                }
            });
            if (view.clipPhrase) {
                const double pad = 0.05 * H;
                // Measured before the sentence changes parent below, while it still stands where
                // the layout put it.
                band = view.clipPhrase->stageBounds().adjusted(0, -pad, 0, pad);
                // Cuts the padded band to the scene. With H = 1000 the pad is 50, so a sentence
                // from 20 to 180 gives -30 to 230, which becomes 0 to 230.
                band = QRectF(0, std::max(0.0, band.top()), W, std::min(H, band.bottom()) - std::max(0.0, band.top()));
                view.clipPhrase->removeFromParent();
                pupilScene->addChild(view.clipPhrase);
            }
        }
        // The preview is a picture: its words must not react to the mouse as they do in the game.
        pupilScene->setMouseChildren(false);
        pupilScene->setMouseEnabled(false);
        laid.append({pupilScene, band});
    }

    const double bandsHeight = laid[0].band.height() + laid[1].band.height();
    // Takes the smaller of the scale that fits the width and the one that fits the height left
    // after two labels, two gaps and 0.05 u for the answer line. If the width allows 800 / 1600 =
    // 0.5 but 240 is left for bands of 600 in all, the scale is 0.4.
    const double scale = std::min(width / W, (height - 2 * labelHeight - 2 * g - 0.05 * u) / bandsHeight);
    double y = 0;
    for (int f = 0; f < 2; ++f) {
        label(parent, QStringLiteral("police%1").arg(f + 1), QStringLiteral("Aperçu en %1").arg(previewFonts[f].title), 0, y,
              EditorLook::smallText * u, Palette::paleLilac, true, width);
        y += labelHeight;
        const QRectF& band = laid[f].band;
        DisplayObject* frame = box(parent, QStringLiteral("ecran%1").arg(f + 1), QRectF(0, y, W * scale, band.height() * scale),
                                   Palette::violet, true);
        // The whole scene goes into the frame, so this clipping is what reduces it to the band.
        frame->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        laid[f].scene->setScale(scale);
        // Lifts the scene until the top of the band meets the top of the frame: a band starting at
        // 300 with scale 0.4 is moved to -120.
        laid[f].scene->setXY(0, -band.top() * scale);
        frame->addChildAt(laid[f].scene, 0);
        y += band.height() * scale + g;
    }
    TextField* answer = label(parent, QStringLiteral("reponse"), expectedAnswer(k, d), 0, y, EditorLook::bodyText * u,
                              Palette::green, true, width);
    return y + answer->height();
}

// Reviews the selected entry against all the entries of the current document, not only its own
// text. The texts are also kept in messages_, which addFields hands to the automation mode.
void SentenceEditor::buildMessages(DisplayObject* parent, double width)
{
    const double u = unit();
    const double g = EditorLook::gap * u;
    const BankRef& bank = banks_[bankIndex_];
    const QList<ReviewMessage> review = reviewEntry(bank.kind, bank.relativePath, history_->current().entries(), selected_);
    messages_.clear();
    const double text = EditorLook::smallText * u * 1.1;
    label(parent, QStringLiteral("titre"), QStringLiteral("Vérification"), 0, 0, EditorLook::bodyText * u, Palette::white, true);
    double y = 0.045 * u;
    // The lowest usable y in the parent's own coordinates, above the row of buttons. The parent
    // must therefore be in its place before this is called.
    const double bottom = host_.H() - 2 * EditorLook::margin * u - EditorLook::buttonHeight * u - parent->y();
    if (draft().markup.trimmed().isEmpty()) {
        label(parent, QStringLiteral("message1"), QStringLiteral("Tapez la phrase pour commencer."), 0, y, text,
              Palette::paleLilac, false, width, true);
        return;
    }
    if (review.isEmpty()) {
        label(parent, QStringLiteral("message1"),
              QStringLiteral("Rien à signaler : le jeu lira cette phrase comme vous l'avez marquée."), 0, y, text,
              Palette::green, true, width, true);
        return;
    }
    for (int i = 0; i < review.size(); ++i) {
        const ReviewMessage& message = review[i];
        const bool error = message.severity == Severity::Error;
        messages_.append(message.text);
        // Stops drawing when fewer than two text heights remain, but goes on with the loop so that
        // messages_ still receives the texts that have no room. With bottom at 500 and text at 20,
        // an item that would start below 460 is left out.
        if (y > bottom - 2 * text)
            continue;
        // The height of 10 is provisional: the label's wrapped height is known only after it has
        // been made.
        DisplayObject* item = box(parent, QStringLiteral("message%1").arg(i + 1), QRectF(0, y, width, 10),
                                  Palette::deepPurple, false);
        TextField* kindLabel = label(item, QStringLiteral("genre"), error ? QStringLiteral("Erreur") : QStringLiteral("À vérifier"),
                                     g, g / 2, text, error ? Palette::redText : Palette::yellow, true);
        TextField* body = label(item, QStringLiteral("texte"), message.text, g, g / 2 + kindLabel->height(), text,
                                Palette::white, false, width - 2 * g, true);
        // The box is drawn again around its text, now that the text's height is known.
        item->graphics().clear();
        AssetParts::drawPanel(item->graphics(), QRectF(0, 0, width, body->y() + body->height() + g / 2), Palette::deepPurple,
                              1.0, true);
        item->graphicsChanged();
        y += body->y() + body->height() + g;
    }
}
