#pragma once
// The daily bonus, piggy bank and star box keep their state through these, so that the dialogs
// and the map that show them agree on one reading.

namespace common {

// Daily bonus: the streak day last collected and when.
int getDailyCount();
void setDailyCount(int day);
int getLastDaiyTime();
void setLastDaiyTime(int unixSeconds);

// Coins saved in the piggy bank.
int getBiggyBankGold();
void setBiggyBankGold(int coins);

// The piggy bank was bought: events::PiggyBankBought is posted while the bank still holds its coins
// (the success panel shows them), then they go to the balance, the bank starts again empty and its
// notices may show again, all stored together. The store calls this when the host reports the bank's
// product. Answers the coins moved.
int piggyBankBought();

// Star treasure box: stars collected towards it, and boxes opened.
int getBoxStarNum();
void setBoxStarNum(int stars);
int getBoxOpenTimes();
void setBoxOpenTimes(int times);

}  // namespace common
