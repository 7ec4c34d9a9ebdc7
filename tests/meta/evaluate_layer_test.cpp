// The rating prompt: an answer either way is kept for good, closing only puts the prompt off, and
// the map hears when the prompt has gone.

#include "meta/evaluate_layer.h"

#include <string>
#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "tests/common/posted_events.h"
#include "tests/meta/dialog_fixture.h"

namespace meta::testing {
namespace {

// Runs one scenario for each button of the rating prompt: show it, tap, then check the stored
// answer, the messages sent to the host and the delayed post. The expected outcomes travel in the
// parameter, so another button needs only another value in the list. A separate test compares the
// prompt's labels with the text table.
struct AnswerCase {
    const char* button;
    bool answered;  // "rateclick" afterwards
    std::vector<int> messages;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of AnswerCase;
// without it a failure would print the parameter's raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.button;
}

class EvaluateLayerTest : public DialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(EvaluateLayerTest, EachButtonClosesThePromptAndTellsTheMapAQuarterSecondLater) {
    const AnswerCase& c = GetParam();
    EvaluateLayer* prompt = build<EvaluateLayer>();
    prompt->show();
    settle();
    EXPECT_EQ(prompt->windowName(), "rating");
    EXPECT_TRUE(prompt->isShown());
    // The node names in these paths are lookup keys and must match the scene letter for letter,
    // odd spelling included.
    EXPECT_TRUE(tap(std::string("*/acion_node/") + c.button));
    EXPECT_FALSE(prompt->isShown());
    EXPECT_EQ(common::getDefaultBool(common::key::kRateClick), c.answered);
    EXPECT_EQ(messages(), c.messages);
    // Nothing may be posted after 0.2 seconds, and exactly one post must exist after 0.3. The
    // record is never cleared, so showing the prompt must post nothing either.
    driver_.advance(0.2);
    EXPECT_TRUE(posted_.empty());
    driver_.advance(0.1);
    EXPECT_EQ(posted_, postsOf<events::PopUpClosed>());
}

// Only the five-star button sends the host a message, and only closing leaves the key false. The
// button name doubles as the test name, which allows just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, EvaluateLayerTest,
                         ::testing::Values(AnswerCase{"btn_1_4_star", true, {}},
                                           AnswerCase{"bnt_5star", true, {30}},
                                           AnswerCase{"btn_close", false, {}}),
                         [](const auto& info) { return std::string(info.param.button); });

// Needs no parameter, so it uses the plain fixture; the texts are in place without show().
TEST_F(DialogTest, ThePromptsTextsComeFromTheTextTable) {
    build<EvaluateLayer>();
    const std::pair<const char*, int> kTexts[] = {{"text_title", 53},
                                                  {"text_des1", 54},
                                                  {"text_how", 55},
                                                  {"btn_1_4_star/text", 56},
                                                  {"bnt_5star/text", 56}};
    for (auto [path, row] : kTexts)
        EXPECT_EQ(text(std::string("*/acion_node/") + path), getTextStringByIdx(row));
}

}  // namespace
}  // namespace meta::testing
