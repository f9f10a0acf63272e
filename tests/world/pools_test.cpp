/*
 * Checks the object pools, which hand out the free object that came in last. A random run compares
 * each kind of pool with a plain stack; the other tests cover numbers, templates, holders and
 * providers. Releasing or inserting a scene object that is already free must not enter it twice.
 * Pools of scene objects must also notice when the scene destroys an object they hold.
 */
#include "world/pools.hpp"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "world/register_types.hpp"

namespace velzar {
namespace {

using GUtilsPool::ChainPool;
using GUtilsPool::ObjectPool;
using GUtilsPool::Pool;
using GUtilsPool::ScenePool;
using Pooled = GUtilsPool::Poolable;

Pooled* loose(int poolIndex = -1) {
    auto& made = scene().create("Loose").addComponent<Poolable>();
    made.poolIndex = poolIndex;
    return &made;
}

Pooled* prefab() {
    registerWorldTypes();
    return &scene().createTemplate("Prefab").addComponent<Poolable>();
}

void destroyNow(Pooled* instance) {
    scene().destroy(&instance->object());
    scene().finishDestruction();
}

// Gives the free functions the shape of a pool object, so that the random run can use pool 3 like
// the others.
struct PoolThree {
    static Pooled* alloc() { return GUtilsPool::alloc(3); }
    static void free(Pooled* instance) { GUtilsPool::free(instance); }
    static bool insert(Pooled* instance) { return GUtilsPool::insert(instance, 3); }
};

/// Checks a pool against a plain stack, with objects released twice and, if it can tell, destroyed by the scene.
template <class AnyPool>
void useAtRandom(AnyPool& pool, bool noticesDestruction) {
    std::mt19937 random(7);
    // `all` holds the living objects and `stack` the free ones, with the next to be handed out at
    // the back.
    std::vector<Pooled*> all;
    std::vector<Pooled*> stack;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        // Null while nothing exists, so early steps also release and insert null.
        Pooled* any = all.empty() ? nullptr : all[random() % all.size()];
        const bool isFree = std::ranges::find(stack, any) != stack.end();
        const unsigned action = random() % 20;
        if (action < 8) {
            ASSERT_EQ(pool.alloc(), stack.empty() ? nullptr : stack.back());
            if (!stack.empty()) stack.pop_back();
        } else if (action < 16) {
            pool.free(any);
            if (any && !isFree) stack.push_back(any);
        } else if (action < 18 && (isFree || !any)) {
            ASSERT_FALSE(pool.insert(any));
        } else if (action == 18 && all.size() < 12) {
            all.push_back(loose());
            stack.push_back(all.back());
            ASSERT_TRUE(pool.insert(all.back()));
        } else if (action == 19 && any && noticesDestruction) {
            // The model forgets the object first, since the pointer is dead afterwards. The pool
            // is not told and has to find out for itself.
            std::erase(all, any);
            std::erase(stack, any);
            destroyNow(any);
        }
    }
}

TEST(Pools, NoneHandsOutAnObjectTwiceUnderRandomUse) {
    PoolThree numbered;
    useAtRandom(numbered, true);
    Pool<Pooled> single;
    useAtRandom(single, true);
    ScenePool<Pooled> ofScene;
    useAtRandom(ofScene, true);
    ObjectPool<Pooled*> ofObjects;
    useAtRandom(ofObjects, false);
    ChainPool<Pooled*> chain;
    useAtRandom(chain, false);
}

TEST(Pools, CopiesOfATemplateEnteredBeforehandReturnToTheirPool) {
    Pooled* original = prefab();
    GUtilsPool::state().prefabs.at(1) = original;

    Pooled* first = GUtilsPool::alloc(1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, original);
    EXPECT_EQ(first->poolIndex, 1);
    GUtilsPool::free(first);
    EXPECT_EQ(GUtilsPool::alloc(1), first);
    EXPECT_EQ(first->next(), nullptr);

    // A number on the template wins over its place in the table, so this copy made by pool 1 is
    // released to pool 9. While the template had -1, the copy took the number 1.
    original->poolIndex = 9;
    Pooled* second = GUtilsPool::alloc(1);
    GUtilsPool::free(second);
    EXPECT_EQ(GUtilsPool::alloc(9), second);

    GUtilsPool::state().prefabs = {original};
    EXPECT_NE(GUtilsPool::alloc(0), nullptr);
    EXPECT_EQ(GUtilsPool::alloc(500), nullptr) << "beyond the user's shorter table";
}

TEST(Pools, BadNumbersAreRefusedAndLeaveTheObjectUsable) {
    for (const int number : {-1, GUtilsPool::NUMBER_OF_POOLS}) {
        EXPECT_EQ(GUtilsPool::alloc(number), nullptr);
        EXPECT_FALSE(GUtilsPool::insert(loose(), number));
    }
    constexpr int last = GUtilsPool::NUMBER_OF_POOLS - 1;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(GUtilsPool::insert(loose(last)));
    GUtilsPool::alloc(last);
    Pooled* stray = GUtilsPool::alloc(last);
    // With -1 the release has no pool to go to, so the last pool is left with nothing to give. The
    // object must still be accepted by pool 5 afterwards.
    stray->poolIndex = -1;
    GUtilsPool::free(stray);
    EXPECT_EQ(GUtilsPool::alloc(last), nullptr);
    EXPECT_TRUE(GUtilsPool::insert(stray, 5));
    EXPECT_EQ(GUtilsPool::alloc(5), stray);
}

TEST(Pools, HoldersTakeTurnsAndGetRefusedObjectsToo) {
    SceneObject& a = scene().create("A");
    SceneObject& c = scene().create("C");
    // The turn starts after the first holder and steps over the null, hence c, a, c. The refused
    // insert below then takes the next turn, a.
    GUtilsPool::state().disabledPools = {a, nullptr, c};
    for (SceneObject* expected : {&c, &a, &c}) {
        Pooled* instance = loose(0);
        GUtilsPool::free(instance);
        EXPECT_EQ(instance->object().parent(), expected);
    }
    Pooled* inUse = GUtilsPool::alloc(0);
    EXPECT_FALSE(GUtilsPool::insert(inUse));
    EXPECT_EQ(inUse->object().parent(), &a);

    // With nothing but null holders the parent stays as it was.
    GUtilsPool::state().disabledPools = {nullptr, nullptr};
    GUtilsPool::free(inUse);
    EXPECT_EQ(inUse->object().parent(), &a);

    ScenePool<Pooled> ofScene;
    ofScene.disabledPools = {c};
    Pooled* parked = loose();
    ofScene.free(parked);
    EXPECT_EQ(parked->object().parent(), &c);
}

TEST(Pools, ATemplatePoolCopiesItsPrefabAndItsObjectsOutliveIt) {
    Pooled* copy = nullptr;
    {
        Pool<Pooled> pool;
        pool.prefab = prefab();
        pool.disabledPools = {scene().create("Holder")};
        copy = pool.alloc();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->poolIndex, -1);
        EXPECT_FALSE(pool.insert(copy)) << "the only member of the used list";
        EXPECT_EQ(copy->object().parent(), scene().find("Holder"));
    }
    // The copy was still in use when its pool ended, and another pool can take it only if it was
    // let go then.
    EXPECT_TRUE(GUtilsPool::insert(copy, 0));
}

TEST(Pools, AChainPoolTakesEqualValuesAndReusesItsLinks) {
    struct Sevens : GUtilsPool::ChainProvider<int> {
        int provide() override { return 7; }
    };
    ChainPool<int> pool;
    // An empty pool without a provider returns this value. It is -1 here because 0 is among the
    // pooled values.
    pool.nil = -1;
    for (int round = 0; round < 3; ++round) {
        for (const int value : {0, 0, 4}) EXPECT_TRUE(pool.insert(value));
        for (const int value : {4, 0, 0, -1}) EXPECT_EQ(pool.alloc(), value);
    }
    // Nine inserts used only three links, the most that were held at once.
    EXPECT_EQ(pool.linkCount(), 3U);
    pool.provider = std::make_shared<Sevens>();
    EXPECT_EQ(pool.alloc(), 7);
}

TEST(Pools, AnObjectPoolRecordsWhatItHandsOutAndDoublesWhenFull) {
    using Number = std::shared_ptr<int>;
    struct Numbers : GUtilsPool::ObjectProvider<Number> {
        Number provide() override { return std::make_shared<int>(); }
    };
    ObjectPool<Number> pool;
    pool.provider = std::make_shared<Numbers>();
    const Number first = pool.alloc();
    while (pool.countused() < 65535) pool.alloc();
    // The array doubles as soon as it is full, not at the entry after that: 65535 entries leave it
    // at 65536, and one more doubles it.
    EXPECT_EQ(pool.usedarray().size(), 65536U);
    const Number last = pool.alloc();
    EXPECT_EQ(pool.usedarray().size(), 131072U);

    pool.free(first);
    EXPECT_EQ(pool.countused(), 65535);
    // The last entry is moved into the gap, so the array stays dense but its order changes.
    EXPECT_EQ(pool.usedarray()[0], last);
    EXPECT_EQ(pool.alloc(), first);
}

}  // namespace
}  // namespace velzar
