// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/BankProblems.h"

// Sorts each kind of problem into warning or error with one switch. Only the kinds listed by name
// are warnings.
Severity severityOf(ProblemKind kind)
{
    switch (kind) {
    case ProblemKind::ShortBank:
    case ProblemKind::OuiWithoutGroup:
    case ProblemKind::NonWithGroup:
    case ProblemKind::BackslashN:
    case ProblemKind::LineFeedInFile:
    case ProblemKind::EmptyBlock:
    case ProblemKind::GluedSign:
    case ProblemKind::DuelBlockTooLong:
    case ProblemKind::DuplicateSentence:
    case ProblemKind::TargetTextUnmarked:
    case ProblemKind::LengthGivesAnswer:
    case ProblemKind::SentenceInAnotherFolder:
    case ProblemKind::NearCopy:
    case ProblemKind::UnbalancedAnswers:
    case ProblemKind::SurfaceRuleGivesAnswer:
    case ProblemKind::TemplateInAnotherFolder:
        return Severity::Warning;
    // A kind added to the enum without a case here counts as an error, so a new warning must be
    // listed above.
    default:
        return Severity::Error;
    }
}
