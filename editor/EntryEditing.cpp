// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One sentence being marked: the text typed, its words to tap or drag over, the game's own
// controls (the quizzes' answer, the lab's substitute), and the raw markup for those who know it.
#include "editor/EditorLook.h"
#include "editor/EditorParts.h"
#include "editor/SentenceEditor.h"
#include "editor/TextInput.h"
#include "kit/GameHost.h"
#include "sentence/logic/Tokeniser.h"

using namespace EditorParts;
using AssetParts::primaryButton;
using AssetParts::secondaryButton;

namespace {

// What the teacher is asked to mark, in the words of the game.
QString instructionFor(const BankKind& kind)
{
    const QString category = categoryTitle(kind.game, kind.number);
    switch (kind.game) {
    case BankGame::VerbHunt:
        return kind.number == 1 ? QStringLiteral("Touchez LE verbe conjugué ; pour un temps composé, glissez du premier mot au dernier.")
                                : QStringLiteral("Touchez chaque verbe conjugué ; pour un temps composé, glissez du premier mot au dernier.");
    case BankGame::FunctionQuiz:
    case BankGame::ClauseQuiz:
        return QStringLiteral("Glissez sur chaque groupe « %1 » en entier, puis dites si la phrase en contient.").arg(category);
    case BankGame::Lab:
        return QStringLiteral("Glissez sur le groupe « %1 » (un seul), puis choisissez ce qui le remplace.").arg(category);
    case BankGame::ClassHunt:
        return QStringLiteral("Touchez chaque mot de la classe « %1 » ; glissez sur un mot composé.").arg(category);
    }
    return {};
}

// The word indexes a target covers.
QPair<int, int> wordsOfSpan(const QList<EditorWord>& words, const MarkSpan& span)
{
    // Both stay -1 when the span covers no whole word; callers test first for that.
    int first = -1, last = -1;
    for (int i = 0; i < words.size(); ++i) {
        // A word counts only when it lies wholly inside the span. The words are taken in order, so
        // last ends on the highest index.
        if (words[i].begin >= span.begin && words[i].end <= span.end) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

}

// Reads the selected entry from the current document at each call, so there is no second copy to
// keep in step after a change or an undo. Without a document, or with selected_ (counted from 0)
// out of range, the draft is empty.
EntryDraft SentenceEditor::draft() const
{
    if (!history_ || selected_ < 0 || selected_ >= history_->current().size())
        return {};
    return draftFromEntry(kind(), history_->current().entry(selected_));
}

// Gives something to draw in every case. Markup with an unpaired + cannot be read as targets, so
// the signs are removed and the sentence comes back unmarked: "Le chat +dort" gives "Le chat dort"
// with no span. Code that must tell this case apart calls marksFromMarkup() itself.
EntryMarks SentenceEditor::marks() const
{
    const QString markup = draft().markup;
    if (const auto read = marksFromMarkup(markup))
        return *read;
    return EntryMarks{QString(markup).remove(QLatin1Char('+')), {}};
}

// The way by which typing, tapping, the answer and the substitute reach the document. It edits a
// copy and hands it whole to history_, so one call is one change. It needs a document and a valid
// selected_, which it does not check.
void SentenceEditor::setDraft(const EntryDraft& changed)
{
    BankDocument document = history_->current();
    document.setEntry(selected_, entryFromDraft(kind(), changed));
    history_->change(document);
    // A field being typed in is left alone, so the caret and the text under the teacher's hands
    // are not replaced; the other one is brought up to date.
    if (!markup_->editing())
        markup_->setText(changed.markup);
    // marks() reads the document, so this must come after history_->change() to show the new
    // sentence.
    if (!sentence_->editing())
        sentence_->setText(displayedText(marks().plain));
    refresh();
}

// Also serves the previous and next buttons, which move selected_ first; an index out of range
// leaves the view as it was.
void SentenceEditor::showEntry()
{
    if (!history_ || selected_ < 0 || selected_ >= history_->current().size())
        return;
    view_ = View::Entry;
    search_->stopEditing();
    const EntryDraft d = draft();
    markup_->setText(d.markup);
    sentence_->setText(displayedText(marks().plain));
    // The anchor is a word index of the sentence shown before and means nothing in this one.
    anchorWord_ = -1;
    refresh();
    fadeIn(content_);
    // An entry without text has no words to tap, so typing starts straight away.
    if (d.markup.isEmpty())
        sentence_->startEditing();
}

// Compares the old and new words from both ends to find the stretch that changed. With "dort"
// marked, "Le chat dort" becoming "Le petit chat dort" gives same = 1, sameEnd = 2 and shift = 1;
// the target at word 2 is in the common end and is marked again at word 3.
void SentenceEditor::typedSentence(const QString& typed)
{
    // The targets stay on their words: those before the change keep their place, those after it
    // move with the words' count.
    const EntryMarks before = marks();
    const QList<EditorWord> oldWords = editorWords(before.plain);
    EntryMarks after{plainFromTyped(typed), {}};
    const QList<EditorWord> newWords = editorWords(after.plain);
    int same = 0;
    while (same < oldWords.size() && same < newWords.size() && oldWords[same].text == newWords[same].text)
        ++same;
    int sameEnd = 0;
    // The words already matched from the front are left out, so none is counted twice: "non non"
    // cut to "non" gives same = 1 and sameEnd = 0.
    while (sameEnd < oldWords.size() - same && sameEnd < newWords.size() - same
           && oldWords[oldWords.size() - 1 - sameEnd].text == newWords[newWords.size() - 1 - sameEnd].text)
        ++sameEnd;
    const int shift = int(newWords.size() - oldWords.size());
    // A target is kept when it lies wholly in the common start or the common end. One that touches
    // the changed stretch matches neither test and is dropped, since its words may no longer be
    // there.
    for (const MarkSpan& span : before.spans) {
        const auto [first, last] = wordsOfSpan(oldWords, span);
        if (first < 0)
            continue;
        if (last < same)
            after = markWords(after, first, last, kind().game);
        else if (first >= oldWords.size() - sameEnd)
            after = markWords(after, first + shift, last + shift, kind().game);
    }
    // The document has not changed yet, so the draft still carries the answer and the substitute;
    // only its markup is replaced.
    EntryDraft changed = draft();
    changed.markup = markupFromMarks(after);
    setDraft(changed);
}

// The markup is stored even with an unpaired +, so that it can be typed one sign at a time;
// marks() copes with the state in between.
void SentenceEditor::typedMarkup(const QString& written)
{
    EntryDraft changed = draft();
    changed.markup = written.trimmed();
    setDraft(changed);
}

// Both ends start on the same word, so a press without a move is a drag of one word.
void SentenceEditor::wordPressed(int word)
{
    dragFrom_ = dragTo_ = word;
}

// Compares in stage coordinates, as the chips sit inside nested objects. A point between two chips
// gives -1.
int SentenceEditor::wordAt(const QPointF& stagePoint) const
{
    for (int i = 0; i < words_.size(); ++i)
        if (words_[i]->stageBounds().contains(stagePoint))
            return i;
    return -1;
}

// Without a press, or over no word, nothing changes, so crossing the space between two chips keeps
// the highlight of the last word reached.
void SentenceEditor::showDrag(int word)
{
    if (dragFrom_ < 0 || word < 0)
        return;
    dragTo_ = word;
    for (int i = 0; i < words_.size(); ++i) {
        // The lower and higher of the two ends are taken, so a drag from right to left covers the
        // same words.
        const bool covered = i >= std::min(dragFrom_, word) && i <= std::max(dragFrom_, word);
        words_[i]->setTint(Palette::cyan, covered ? 0.6 : 0.0);
    }
}

void SentenceEditor::wordReleased(int word)
{
    const int from = dragFrom_;
    // Cleared before the tests, so the drag is over whichever way the method returns.
    dragFrom_ = -1;
    if (from < 0 || word < 0)
        return;
    // Read directly rather than through marks(): its fallback drops the + signs, and saving that
    // result would wipe out the markup the teacher has still to correct.
    const auto current = marksFromMarkup(draft().markup);
    if (!current) {
        say(QStringLiteral("Le balisage a un signe + sans partenaire : corrigez-le dans la ligne du balisage."), true);
        refresh();
        return;
    }
    const BankGame game = kind().game;
    EntryMarks changed;
    // A tap on a word already in a target unmarks it. A tap elsewhere, or a drag even if it starts
    // in a target, marks the words from one end to the other.
    if (from == word && spanOfWord(*current, word) >= 0)
        changed = unmarkWord(*current, word, game);
    else
        changed = markWords(*current, from, word, game);
    // Only a tap leaves an anchor; a drag clears it.
    anchorWord_ = from == word ? word : -1;
    EntryDraft d = draft();
    d.markup = markupFromMarks(changed);
    // In the quizzes a marked group means the answer is yes.
    if ((game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz) && !changed.spans.isEmpty())
        d = withAnswer(d, true);
    setDraft(d);
}

// Non also strips the targets, while Oui leaves the markup as it is. Markup with an unpaired +
// cannot be read and is kept for correction.
void SentenceEditor::setAnswer(bool oui)
{
    EntryDraft d = withAnswer(draft(), oui);
    // A sentence without the category has no group to show.
    if (!oui)
        if (const auto current = marksFromMarkup(d.markup))
            d.markup = current->plain;
    setDraft(d);
}

// slot counts from 1, as the buttons of buildGameControls() do.
void SentenceEditor::setSubstitute(int slot)
{
    EntryDraft d = draft();
    d.substituteSlot = slot;
    setDraft(d);
}

void SentenceEditor::buildWords(DisplayObject* parent, double width)
{
    const double u = unit();
    const double g = EditorLook::gap * u;
    const double h = EditorLook::chipHeight * u;
    const QColor accent = gameArt(int(kind().game)).accent;
    const EntryMarks m = marks();
    const QList<EditorWord> words = editorWords(m.plain);
    double x = 0, y = 0;
    for (int i = 0; i < words.size(); ++i) {
        const EditorWord& word = words[i];
        const bool marked = spanOfWord(m, i) >= 0;
        // Made before its chip, because the chip's width comes from the measured text.
        auto* text = new TextField(QStringLiteral("texte"));
        TextFormat format = AssetParts::format(EditorLook::sentenceText * u * 0.85, marked ? Palette::night : Palette::white,
                                               true, Qt::AlignLeft);
        format.font = QStringLiteral("Andika");
        text->setFormat(format);
        text->setText(word.text);
        text->setMouseEnabled(false);
        const double w = text->width() + 2 * g;
        // The test on x keeps a word wider than the whole line on its row; without it, such a word
        // would leave an empty row above it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += h + g / 2;
        }
        // A target's words are joined: no gap inside it.
        const int span = spanOfWord(m, i);
        // Two neighbouring words are joined only when they share the same target; two targets side
        // by side keep the normal space.
        const bool joinsNext = span >= 0 && i + 1 < words.size() && spanOfWord(m, i + 1) == span;
        DisplayObject* chip = box(parent, QStringLiteral("mot%1").arg(i), QRectF(x, y, w, h),
                                  marked ? accent : (word.markable ? Palette::violet : Palette::night), word.markable);
        // The field's own gutter is taken off, so the letters themselves start g from the chip's
        // edge.
        text->setXY(g - TextField::gutter, (h - text->height()) / 2);
        chip->addChild(text);
        chip->setMouseChildren(false);
        // Words that cannot be marked are still drawn, for the sentence to read whole, but get no
        // listener.
        if (word.markable) {
            chip->setButtonMode(true);
            host_.arm(chip, PointerEventType::Press, [this, i](DisplayObject*) { wordPressed(i); });
            // The tap is what the keyboard's Return gives: press and release on the same word.
            host_.arm(chip, PointerEventType::Tap, [](DisplayObject*) {});
        }
        // Chips that cannot be marked are added too: wordAt() and showDrag() take a position in
        // words_ as the word's index. This holds only if words_ was empty when the method began.
        words_.append(chip);
        x += w + (joinsNext ? 2 : g / 2);
    }
    if (words.isEmpty())
        label(parent, QStringLiteral("vide"), QStringLiteral("Les mots de la phrase s'afficheront ici, prêts à être touchés."),
              0, 0, EditorLook::bodyText * u, Palette::paleLilac);
}

// Draws the controls from the current draft, so a choice shows once setDraft() has refreshed the
// view. The verb and class hunts get a line of help only, centred on a button's height by taking a
// line as 1.5 times the font size.
void SentenceEditor::buildGameControls(DisplayObject* parent, double width)
{
    const double u = unit();
    const double g = EditorLook::gap * u;
    const double bh = EditorLook::buttonHeight * u;
    const BankKind k = kind();
    const QString category = categoryTitle(k.game, k.number);
    const double text = EditorLook::bodyText * u;
    const EntryDraft d = draft();
    switch (k.game) {
    case BankGame::VerbHunt:
        label(parent, QStringLiteral("aide"),
              k.number == 1 ? QStringLiteral("Niveau 1 : la phrase a un seul verbe conjugué.")
                            : QStringLiteral("Niveau 2 : marquez tous les verbes conjugués de la phrase."),
              0, (bh - 1.5 * text) / 2, text, Palette::paleLilac, false, width);
        break;
    case BankGame::ClassHunt:
        label(parent, QStringLiteral("aide"), QStringLiteral("Classe cherchée : %1.").arg(category), 0, (bh - 1.5 * text) / 2,
              text, Palette::paleLilac, false, width);
        break;
    case BankGame::FunctionQuiz:
    case BankGame::ClauseQuiz: {
        TextField* question = label(parent, QStringLiteral("question"),
                                    QStringLiteral("La phrase contient-elle un groupe « %1 » ?").arg(category), 0,
                                    (bh - 1.5 * text) / 2, text, Palette::white, true, width * 0.6);
        const double bw = 0.16 * u;
        // Measured on the text actually shown, which may have been cut at 0.6 of the width, so the
        // buttons follow it closely.
        const double left = question->textWidth() + 2 * g;
        DisplayObject* yes = button(parent, QStringLiteral("btOui"), QStringLiteral("Oui"), QRectF(left, 0, bw, bh),
                                    answersOui(d) ? primaryButton : secondaryButton, EditorLook::buttonText * u);
        DisplayObject* no = button(parent, QStringLiteral("btNon"), QStringLiteral("Non"), QRectF(left + bw + g, 0, bw, bh),
                                   answersOui(d) ? secondaryButton : primaryButton, EditorLook::buttonText * u);
        armButton(yes, [this] { setAnswer(true); });
        armButton(no, [this] { setAnswer(false); });
        break;
    }
    case BankGame::Lab: {
        TextField* question = label(parent, QStringLiteral("question"),
                                    QStringLiteral("Fonction : %1. Le groupe se remplace par :").arg(category), 0,
                                    (bh - 1.5 * text) / 2, text, Palette::white, true);
        const QStringList names = substituteNames(k.number);
        double x = question->textWidth() + 2 * g;
        double y = 0;
        for (int slot = 1; slot <= names.size(); ++slot) {
            // Estimated from the number of letters, with a floor: 10 letters take 0.26 u, while 2
            // would take 0.084 u and get 0.1 u.
            const double bw = std::max(0.1 * u, 0.022 * u * names[slot - 1].size() + 0.04 * u);
            // A button that would pass the right edge starts a new row under the first substitute,
            // not under the question.
            if (x + bw > width) {
                x = question->textWidth() + 2 * g;
                y += bh + g / 2;
            }
            DisplayObject* bt = button(parent, QStringLiteral("remplacant%1").arg(slot), names[slot - 1],
                                       QRectF(x, y, bw, bh), slot == d.substituteSlot ? primaryButton : secondaryButton,
                                       EditorLook::buttonText * u);
            armButton(bt, [this, slot] { setSubstitute(slot); });
            x += bw + g / 2;
        }
        break;
    }
    }
}

// Stacks the view from top to bottom, with y as the running position. The words and the controls
// can take several rows, so each is built first and measured afterwards. It needs a valid
// bankIndex_ and an open document.
void SentenceEditor::buildEntry()
{
    DisplayObject* view = content_;
    const auto [u, m, g, bh] = metrics();
    const double W = host_.W();
    const double width = W - 2 * m;
    const BankRef& bank = banks_[bankIndex_];

    label(view, QStringLiteral("titre"),
          QStringLiteral("Phrase %1 sur %2 · %3 · %4")
              .arg(selected_ + 1)
              .arg(history_->current().size())
              .arg(gameArt(int(bank.kind.game)).title, bankTitle(bank)),
          m, m, EditorLook::titleText * u * 0.8, Palette::white, true, width - 0.3 * u);
    if (history_->unsaved())
        label(view, QStringLiteral("nonEnregistre"), QStringLiteral("Non enregistrée"), W - m - 0.25 * u, m,
              EditorLook::bodyText * u, Palette::yellow, true);
    double y = m + 0.06 * u;
    label(view, QStringLiteral("consigne"), instructionFor(bank.kind), m, y, EditorLook::bodyText * u, Palette::paleLilac,
          false, width);
    y += 0.045 * u;
    // The two input fields are only placed here; their text is set by showEntry() and setDraft(),
    // so a rebuild does not disturb typing.
    sentence_->setXY(m, y);
    y += EditorLook::inputHeight * u + g;

    auto* words = new DisplayObject(QStringLiteral("mots"));
    words->setXY(m, y);
    view->addChild(words);
    buildWords(words, width);
    // At least one chip's height, so the controls below do not jump up while the sentence is
    // empty.
    y += std::max(words->contentBounds().height(), EditorLook::chipHeight * u) + g;

    auto* controls = new DisplayObject(QStringLiteral("reglages"));
    controls->setXY(m, y);
    view->addChild(controls);
    buildGameControls(controls, width);
    y += std::max(controls->contentBounds().height(), bh) + g;

    TextField* markupLabel = label(view, QStringLiteral("legendeBalisage"), QStringLiteral("Balisage :"), m, y,
                                   EditorLook::smallText * u, Palette::paleLilac, true);
    markup_->setXY(m + markupLabel->width() + g, y - 0.01 * u);
    markup_->setBoxWidth(width - markupLabel->width() - g);
    y += EditorLook::markupHeight * u + g;

    // The preview beside the verdict on a wide screen, above it on an upright one.
    const double footTop = host_.H() - m - bh;
    const bool upright = host_.H() > host_.W();
    const double previewWidth = upright ? width : width * 0.62;
    // On an upright screen the preview may use 60% of what is left above the buttons, and the
    // verdict gets the rest.
    const double previewHeight = upright ? 0.6 * (footTop - g - y) : footTop - g - y;
    auto* preview = new DisplayObject(QStringLiteral("apercu"));
    preview->setXY(m, y);
    view->addChild(preview);
    // The height really used, which can differ from the height offered; on an upright screen the
    // verdict goes right below it.
    const double previewUsed = buildPreview(preview, previewWidth, previewHeight);
    auto* messages = new DisplayObject(QStringLiteral("verdict"));
    if (upright)
        messages->setXY(m, y + previewUsed + g);
    else
        messages->setXY(m + previewWidth + g, y);
    view->addChild(messages);
    buildMessages(messages, upright ? width : width - previewWidth - g);

    // The fourth value of a button says whether it answers: the previous and next buttons stop at
    // the first and last sentences, and undo needs a change to take back.
    buttonRow(view,
              {{QStringLiteral("btRetour"), QStringLiteral("Liste des phrases"), [this] { showSentences(); }},
               {QStringLiteral("btPrecedente"), QStringLiteral("Précédente"), [this] { --selected_; showEntry(); }, selected_ > 0},
               {QStringLiteral("btSuivante"), QStringLiteral("Suivante"), [this] { ++selected_; showEntry(); },
                selected_ + 1 < history_->current().size()},
               {QStringLiteral("btAnnulerModif"), QStringLiteral("Annuler"), [this] { undo(); }, history_->canUndo()},
               {QStringLiteral("btEnregistrer"), QStringLiteral("Enregistrer"), [this] { save(); }, true, true}},
              QRectF(m, footTop, width, bh));
}
