// The fixed ids of the 35 design-data tables. A table's id is also the number in its data file's name.
#pragma once

enum class ZTableId : unsigned {
    ChargeShop = 1,
    Effort = 2,
    Equip = 3,
    FbMap = 4,
    FbMapPoint = 5,
    FbPoint = 6,
    FindTreasure = 7,
    Hero = 8,
    HeroEvCon = 9,
    HeroGroup = 10,
    HeroLevel = 11,
    HeroRecruit = 12,
    Item = 13,
    MainActiveListData = 14,
    ModuleOpen = 15,
    Monster = 16,
    NameSelect = 17,
    NewGuide = 18,
    Player = 19,
    Raider = 20,
    SelectHero = 21,
    SkillBuff = 22,
    SkillBuffOnly = 23,
    Skill = 24,
    Task = 25,
    Tips = 26,
    Vip = 27,
    EquipSkillStrenPoint = 28,
    Shop = 29,
    Arena = 30,
    Rules = 31,
    FbStory = 32,
    ExplorePos = 33,
    ChargeGift = 34,
    FixedShop = 35,
};

constexpr unsigned kTableCount = 35;

constexpr unsigned tableNumber(ZTableId id)
{
    return static_cast<unsigned>(id);
}
