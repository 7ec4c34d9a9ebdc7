/*
 * Resolves a row and the current language to a string and sizes it for its box. showRow runs the
 * whole path in a fixed order: font and outline, then string, then scale, because the scale is
 * worked out from the content size that the earlier steps produce.
 */
#include "common/i18n.h"

#include <algorithm>

namespace I18N {

int LanguageId = kEnglish;

}  // namespace I18N

std::string getTextStringByIdx(int row) {
    if (row < 0 || row >= I18N::kRowCount) return {};
    const int language = I18N::LanguageId;
    // Italian is 11, equal to kColumnCount, so it has to be taken before the range check below,
    // which would turn it into English.
    if (language == I18N::kItalian) return ItalianText[row];
    if (language < 0 || language >= I18N::kColumnCount) return I18N::Text[row][I18N::kEnglish];
    return I18N::Text[row][language];
}

TextBox rowBox(int row) {
    return row >= 0 && row < I18N::kRowCount ? aptSize[row] : TextBox{};
}

void setTextStringAndScale(engine::Text* text, int row) {
    setTextStringAndScale(text, row, rowBox(row));
}

void setTextStringAndScale(engine::Text* text, int row, TextBox box) {
    if (!text) return;
    text->setString(getTextStringByIdx(row));
    scaleIntoBox(text, box);
}

namespace I18N {

void showRow(engine::Text* text, int row, Outline outline) {
    showRowInBox(text, row, rowBox(row), outline);
}

void showRowInBox(engine::Text* text, int row, TextBox box, Outline outline) {
    if (!text) return;
    applyLanguageFont(text, outline);
    setTextStringAndScale(text, row, box);
}

}  // namespace I18N

void scaleIntoBox(engine::Text* text, TextBox box) {
    if (!text) return;
    const engine::Size content = text->getContentSize();
    // This also keeps the divisions below from dividing by zero.
    if (content.width <= 0 || content.height <= 0 || box.width <= 0 || box.height <= 0) return;
    text->setScale(std::min(box.width / content.width, box.height / content.height));
}
