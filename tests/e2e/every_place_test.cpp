// Every scene number and every road number of the main loop's tables runs its own place: each is
// started from a crafted state, shows its first screen and is left at once (a town or village
// quits, a dungeon leaves by its entrance, a checkpoint takes the road back, a road enters one of
// its ends), so no number of either table leads to a place that is missing or misplaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "routes/route.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

struct SceneCase {
    int Scene;
    int Progress;
    const char* Shows;  // a text of the place's first screen
    std::vector<const char*> Answers;  // the menu answers that leave it
    int LeavesFor;  // the scene set on leaving; -1 for a quit (the scene stays)
};

const SceneCase kScenes[] = {
    {1, 16, "---------【ミンツの町】----------\n", {"11"}, -1},
    {2, 16, "---------【港町テイム】----------\n", {"11"}, -1},
    {3, 16, "---<<テイル湖の古城【1F：船着場】>>---\n", {"1"}, 2},
    {4, 4, "この仕事をやり遂げてくれますか？", {"1"}, 5},
    {5, 16, "-------【テイル湖の古城】--------\n", {"5"}, -1},
    {6, 16, "---------【シークの町】----------\n", {"11"}, -1},
    {7, 16, "--------【パリスの関所】---------\n", {"2"}, 0},
    {8, 16, "----<<マルク山【ふもと：入口】>>----\n", {"1"}, 0},
    {9, 7, "--------【カルデロン市】---------\n", {"12"}, -1},
    {9, 8, "-----【壊滅後のカルデロン市】------\n", {"7"}, -1},
    {10, 16, "---------【ガリアの村】----------\n", {"10"}, -1},
    {11, 16, "---------【アルルの町】----------\n", {"11"}, -1},
    {12, 16, "---------【ダオスの町】----------\n", {"12"}, -1},
    {13, 16, "---------【デロスの町】----------\n", {"11"}, -1},
    {14, 16, "---<<ジーンの洞窟【浅奥：入口】>>---\n", {"1"}, 0},
    {15, 16, "------<<ギザ山【入口】>>------\n", {"1"}, 0},
    {16, 16, "-------【ウータイの関所】--------\n", {"2"}, 0},
    {17, 16, "-------【クロンの関所】--------\n", {"2"}, 0},
    {18, 16, "--------【トリスタン市】---------\n", {"13"}, -1},
    {19, 16, "---------【カクの町】----------\n", {"11"}, -1},
    {20, 16, "---<<復讐の塔【1F：入口】>>---\n", {"1"}, 0},
    {21, 16, "-----【キーロフの関所】------\n", {"2"}, 0},
    {22, 16, "---------【名も無き村】----------\n", {"5"}, -1},
    {23, 16, "---------【シリアの町】----------\n", {"12"}, -1},
    {24, 16, "-------【ガイア騎士団市】--------\n", {"10"}, -1},
    {25, 16, "----<<エルフの森【入口】>>----\n", {"1"}, 0},
    {26, 16, "---------【渚庵の町】----------\n", {"11"}, -1},
    {27, 16, "---<<ドワーフの洞窟【浅奥：入口】>>---\n", {"1"}, 0},
    {28, 16, "---------【天楼閣市】----------\n", {"10"}, -1},
    {29, 16, "--------【旧都ミリア】---------\n", {"13"}, -1},
    {30, 16, "---<<アースの洞窟【入口】>>---\n", {"1"}, 0},
    {31, 16, "-----<<古の森【入口】>>-----\n", {"1"}, 0},
    {32, 16, "---<<ゴルゴダの丘【入口】>>---\n", {"1"}, 0},
    {33, 16, "-----【虎龍門の関所】------\n", {"2"}, 0},
    {34, 16, "--------【ソン自治区】---------\n", {"11"}, -1},
    {35, 16, "---<<白帝山【入り口】>>---\n", {"1"}, 0},
    {36, 16, "-----【バレンシア城下町】------\n", {"5"}, -1},
    {37, 16, "---<<バレンシア王宮【1F：入口】>>---\n", {"1"}, 36},
};

class EveryPlace : public testing::StoryFixture {};

TEST_F(EveryPlace, EverySceneNumberRunsItsPlaceAndIsLeft) {
    std::vector<bool> reached(kSceneCount + 1, false);
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE("scene " + std::to_string(c.Scene) + " at progress " + std::to_string(c.Progress));
        g.state = GameState{};
        g.flags = LoopFlags{};
        g.travel = Travel{};
        g.state.StoryProgress = static_cast<int16_t>(c.Progress);
        g.state.Scene = static_cast<int16_t>(c.Scene);
        for (const char* a : c.Answers) Answer(a);

        PlaceFunction place = FindSceneFunction(g, c.Scene);
        ASSERT_NE(place, nullptr);
        bool ended = true;
        try {
            place(g);
        } catch (const InputClosed&) {
            ended = false;
        }
        const std::string out = Out();
        EXPECT_TRUE(ended) << "the place asked for more than its way out:\n" << out;
        EXPECT_NE(out.find(c.Shows), std::string::npos) << out.substr(0, 300);
        EXPECT_EQ(g.flags.LeaveScene, 1);
        EXPECT_EQ(console.AnswersLeft(), 0u);
        if (c.LeavesFor < 0) {
            EXPECT_EQ(g.flags.QuitRequested, 1);
            EXPECT_EQ(g.state.Scene, c.Scene);
        } else {
            EXPECT_EQ(g.state.Scene, c.LeavesFor);
        }
        reached[static_cast<std::size_t>(c.Scene)] = ended;
    }
    for (int s = 1; s <= kSceneCount; ++s) EXPECT_TRUE(reached[static_cast<std::size_t>(s)]) << "scene " << s;
}

// Entered from either end, a road shows its first segment there and its end leads into the place
// at that end.
TEST_F(EveryPlace, EveryRoadNumberRunsItsRoadIntoBothEnds) {
    for (int r = 1; r <= kRouteCount; ++r) {
        const RouteDef* road = FindRouteDef(r);
        ASSERT_NE(road, nullptr);
        for (RouteEnd side : {RouteEnd::A, RouteEnd::B}) {
            SCOPED_TRACE("road " + std::to_string(r) + (side == RouteEnd::A ? " from end A" : " from end B"));
            g.flags = LoopFlags{};
            g.travel = Travel{};
            g.state.Scene = 0;
            g.travel.Route = static_cast<int16_t>(r);
            g.travel.RouteEntrySide = static_cast<int16_t>(side);
            Answer(side == RouteEnd::A ? "1" : "2");

            ASSERT_TRUE(DispatchRoute(g));
            const std::string out = Out();
            const std::string header =
                "<<" + std::string(road->Stem) + (side == RouteEnd::A ? "①" : "④") + ">>";
            EXPECT_NE(out.find(header), std::string::npos) << out.substr(0, 200);
            EXPECT_EQ(out.find("が襲ってきた】"), std::string::npos);
            EXPECT_EQ(g.travel.Route, 0);
            EXPECT_EQ(g.state.Scene, static_cast<int16_t>(side == RouteEnd::A ? road->SceneA : road->SceneB));
            EXPECT_NE(FindSceneFunction(g, g.state.Scene), nullptr);
        }
    }
}

}  // namespace
}  // namespace lambert
