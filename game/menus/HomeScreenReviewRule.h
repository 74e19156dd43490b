#pragma once

// When the title screen asks the host for the store's review prompt. Kept apart from the screen so
// that the date arithmetic can be checked on its own.
//
// The stored first-launch values are a calendar year counted from 1900 (`FirstHour`) and a day of
// the year, 0 = 1 January (`FirstDate`); `FirstMail` is 1 once the prompt has been requested. The
// prompt is due, once per install, on the first visit that falls in a later calendar year than the
// first launch or more than two days of the year after it.
struct ReviewPromptDates {
  int firstMail = 0;
  int firstHour = 0;  // year of the first launch − 1900
  int firstDate = 0;  // day of the year of the first launch
};

// `yearNow` is the current calendar year − 1900 and `dayOfYearNow` today's day of the year, both as
// std::tm gives them.
bool isReviewPromptDue(const ReviewPromptDates& stored, int yearNow, int dayOfYearNow);
