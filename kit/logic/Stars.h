// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stars of a results panel for a percentage: 0 none, then one per quarter, 5 for 100.
int starsForPercent(int percent);
