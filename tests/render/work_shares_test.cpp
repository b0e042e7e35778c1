#include "render/work_shares.h"

#include <gtest/gtest.h>

#include <vector>

namespace quelmora {
namespace {

struct Job {
    std::vector<double> took;
    std::vector<double> done;
};

struct SharesCase {
    const char* name;
    std::vector<Job> jobs;  ///< told in turn
    std::size_t parts;
    std::vector<double> expected;
};

void PrintTo(const SharesCase& c, std::ostream* out) {
    *out << c.name;
}

// Expected shares worked out by hand: as much work for each part as takes each as long, within
// 40 % of an equal share, each job moving a part's time per unit halfway to what it measured
// and by at most a quarter.
const SharesCase kSharesCases[] = {
    {"NothingToldYet", {}, 3, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
    // Rates 1 and 2: shares as 1 : 1/2.
    {"HalfAsFast", {{{1.0, 2.0}, {1.0, 1.0}}}, 2, {2.0 / 3, 1.0 / 3}},
    {"TimeAndWorkInAnyUnit", {{{3.0, 6.0}, {1000.0, 2000.0}}}, 2, {0.5, 0.5}},
    // Rates 1 and 10 would give 10/11 and 1/11; each stays within 0.3..0.7.
    {"MovedAtMostFortyPercent", {{{1.0, 10.0}, {1.0, 1.0}}}, 2, {0.7, 0.3}},
    // From rates 1 and 1, a part held up 100 times as long moves to 1.25 at most: shares as
    // 1 : 0.8.
    {"OneHoldUpMovesLittle",
     {{{1.0, 1.0}, {1.0, 1.0}}, {{1.0, 100.0}, {1.0, 1.0}}},
     2,
     {1.0 / 1.8, 0.8 / 1.8}},
    // From rates 1 and 1, rates 1 and 1.2 move the second halfway, to 1.1.
    {"HalfwayToTheNewRate",
     {{{1.0, 1.0}, {1.0, 1.0}}, {{1.0, 1.2}, {1.0, 1.0}}},
     2,
     {1.1 / 2.1, 1.0 / 2.1}},
    // A part that did nothing goes as the others on the whole: rates 2, 4 and 3.
    {"IdlePartAsTheOthers",
     {{{2.0, 4.0, 0.0}, {1.0, 1.0, 0.0}}},
     3,
     {6.0 / 13, 3.0 / 13, 4.0 / 13}},
    {"NothingDoneTellsNothing", {{{1.0, 5.0}, {0.0, 0.0}}}, 2, {0.5, 0.5}},
    // Times told for two parts say nothing of three.
    {"OtherNumberOfParts", {{{1.0, 2.0}, {1.0, 1.0}}}, 3, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
};

class WorkSharesTest : public testing::TestWithParam<SharesCase> {};

TEST_P(WorkSharesTest, SharesTheWorkByHowLongEachPartTook) {
    const SharesCase& c = GetParam();
    WorkShares shares;
    for (const Job& job : c.jobs) {
        shares.tell(job.took, job.done);
    }
    std::vector<double> got(c.parts);
    shares.sharesOf(got);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t part = 0; part < got.size(); ++part) {
        EXPECT_NEAR(got[part], c.expected[part], 1e-12) << "part " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, WorkSharesTest, testing::ValuesIn(kSharesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkSharesFixedTest, FixedSharesHoldWhateverTheTimesUntilFreed) {
    WorkShares shares;
    const std::vector<double> fixed{0.9, 0.0, 0.1};
    shares.fix(fixed);
    shares.tell(std::vector<double>{1.0, 1.0, 1.0}, std::vector<double>{1.0, 1.0, 1.0});
    std::vector<double> got(3);
    shares.sharesOf(got);
    EXPECT_EQ(got, fixed);
    // Fixed for three parts, not for two; then freed, the times told count.
    std::vector<double> two(2);
    shares.sharesOf(two);
    EXPECT_EQ(two, (std::vector<double>{0.5, 0.5}));
    shares.fix({});
    shares.sharesOf(got);
    EXPECT_NEAR(got[0], 1.0 / 3, 1e-12);
}

// A split runs from 0 to the total, each run its share rounded to the nearest unit, an empty
// share an empty run; worked out by hand.
TEST(WorkSharesSplitTest, SplitsTheWorkIntoRunsByTheShares) {
    struct Split {
        std::vector<double> shares;
        std::size_t total;
        std::vector<std::size_t> starts;
    };
    const Split splits[] = {
        {{0.85, 0.15}, 7, {0, 6, 7}},          // 5.95 rounds to 6
        {{0.0, 1.0}, 5, {0, 0, 5}},            // the first run empty
        {{0.2, 0.7, 0.1}, 10, {0, 2, 9, 10}},  // 2 and 9 exactly
        {{0.5, 0.5}, 0, {0, 0, 0}},            // no work
        {{1.0}, 3, {0, 3}},                    // one part
    };
    for (const Split& split : splits) {
        WorkShares shares;
        shares.fix(split.shares);
        std::vector<std::size_t> starts(split.shares.size() + 1);
        shares.split(split.total, starts);
        EXPECT_EQ(starts, split.starts) << split.total << " units";
    }
}

}  // namespace
}  // namespace quelmora
