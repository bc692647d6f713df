// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The replace tool: a tap on the blue group opens the question's substitute list under it; the
// chosen substitute takes the group's place, and the tool stays on for the next one.
#include "games/lab/LabWorkbench.h"

#include "kit/GameHost.h"
#include "games/lab/LabDropdown.h"
#include "sentence/logic/Remplacements.h"
#include "sentence/logic/Tokeniser.h"

// A tap sets indexMotCible and builds the list from array_remplace; picking a row turns its label
// into a value, which the sentence puts at that position before being shown again. indexMotCible
// is the link between these steps and goes back to -1 once a choice is handled. Each step checks
// that this tool is still the active one.
void LabWorkbench::activerRemplacement()
{
    for (DisplayObject* bloc : groupBlocks()) {
        bloc->setMouseChildren(false);
        surligner(bloc, true);
        app_.arm(bloc, PointerEventType::Tap, [this](DisplayObject* b) { onMotRemplacableClick(b); });
    }
}

void LabWorkbench::desactiverRemplacement()
{
    fermerDropdown();
    clearHandles();
    indexMotCible = -1;
}

void LabWorkbench::onMotRemplacableClick(DisplayObject* bloc)
{
    if (idManip() != OutilRemplacement)
        return;
    const int position = bloc->property("num").toInt();
    // A second tap on the same block closes its list instead of opening it again.
    if (clipDropdown && indexMotCible == position) {
        fermerDropdown();
        indexMotCible = -1;
        return;
    }
    closeLists();
    indexMotCible = position;
    afficherDropdown(bloc);
}

void LabWorkbench::afficherDropdown(DisplayObject* bloc)
{
    if (idManip() != OutilRemplacement || array_remplace.isEmpty() || !sentence.isPosition(indexMotCible))
        return;
    const QList<ReplaceRow> rows = lignesRemplacement(array_remplace, sentence.arrayPhrase[indexMotCible],
                                                      memory.premierRemplacementFait, memory.valeurOriginaleRemp);
    QList<DropdownRow> shown;
    for (const ReplaceRow& row : rows)
        shown.append({displayedText(row.label), row.enBleu ? Palette::blue : app_.settings().couleur});
    // The rows are captured by copy because the pick happens after this method has returned.
    clipDropdown = openDropdown(app_, bloc, shown, [this, rows](int i) { effectuerRemplacement(rows.value(i).label); });
    watchOutsideTaps();
}

void LabWorkbench::fermerDropdown()
{
    app_.remove(clipDropdown);
    // The outside-tap watch is shared with the other list, so it stops only when that one is
    // closed too.
    if (!clipDropdownEnc)
        stopWatchingOutsideTaps();
}

void LabWorkbench::effectuerRemplacement(const QString& label)
{
    if (idManip() != OutilRemplacement)
        return;
    fermerDropdown();
    // The position is checked again, since the sentence may have changed while the list was open.
    if (!sentence.isPosition(indexMotCible))
        return;
    const QString value = valeurRemplacement(label, sentence.arrayPhrase, indexMotCible);
    // A refused replacement leaves the displayed sentence alone and only forgets the target.
    if (!sentence.effectuerRemplacement(indexMotCible, value, memory)) {
        indexMotCible = -1;
        return;
    }
    refreshFrameButton();
    indexMotCible = -1;
    reafficherPhrase();
}
