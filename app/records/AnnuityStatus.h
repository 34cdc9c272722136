// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether an athlete's annuity is paid for the year he is in. The record holds the annuity as a
// three-letter code and the year it covers ("ANU2025") or the word "Permanente".
namespace AnnuityStatus {

enum class State {
    Unknown, // no year to read: no verdict either way
    Current, // the current year, a later one, or permanent
    Overdue, // a year before the current one
};

// The year the annuity covers; 0 when the text names none.
int year(const QString &anuidade);
State state(const QString &anuidade, int currentYear);

// The verdict as the card and the desk say it; empty for Unknown.
QString verdictText(State state);
// The annuity as a person reads it: "2025 (em dia)", "2024 (vencida)", "Permanente"; the text as
// it came when it names no year.
QString readableText(const QString &anuidade, int currentYear);

inline const QString kOverdueText = QStringLiteral("Anuidade vencida");
inline const QString kCurrentText = QStringLiteral("Anuidade em dia");

} // namespace AnnuityStatus
