// The pictures of the battle backgrounds, one class each: the lower picture of a place behind the fighters and, for
// most places, the upper one in front of them. They differ only in their picture.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <cstddef>

/// A picture as the sprite cache takes it, sheet and frame joined by a comma, fixed at compile time.
template <size_t N>
struct ZBBPictureSpec {
    // Lets a plain string literal stand as a template argument in the aliases below. The length is
    // deduced from the literal and counts its closing null, so "a,b" gives 4 and the copy stays a
    // valid C string. The constructor has to remain constexpr and implicit: the conversion happens
    // at compile time, and an explicit constructor would stop the aliases from compiling.
    constexpr ZBBPictureSpec(const char (&spec)[N]) { std::copy_n(spec, N, text); }
    // Public because a class type used as a template parameter may have no private members. Its
    // characters are part of the resulting type's identity, so two different specs give two
    // different picture classes. The compiler keeps the argument as a static object, so a pointer
    // to this text stays valid for the whole run.
    char text[N];
};

/// A node holding its one picture, as large as the picture.
class ZBBPictureNode : public engine::Node {
protected:
    /// False when the sheet lacks the frame; the node then stays empty.
    bool addPicture(const char* spec);
};

/// Behind the fighters, or in front of them.
enum class ZBBLayer { Down, Up };

/// The picture of background `Code` on `Layer`.
template <int Code, ZBBLayer Layer, ZBBPictureSpec Spec>
class ZBBPicture : public ZBBPictureNode {
public:
    // Readable from the type alone, so pictureOf() can compare it before any node exists. The code
    // is matched as a whole number and never split into place and variant, which makes 9001 and
    // 9101 simply two separate entries. A new alias is found only once it is also listed in
    // picture() in the manager's source file.
    static constexpr int code = Code;
    // The second half of the lookup key: 1002 appears once for each layer, and the two classes
    // differ here and in their picture. Codes 1001, 4002, 5002 and 6001 to 6003 have a lower
    // picture only, so asking for their upper one gives null. The value does not set a drawing
    // order; whoever adds the node to the scene decides that.
    static constexpr ZBBLayer layer = Layer;

    /// Null when the sheet lacks the picture.
    static engine::Node* create()
    {
        // The node starts empty, and its sprite is requested only now, so listing dozens of these
        // classes loads nothing until one is chosen. The loading itself sits in the non-template
        // base, where all the instantiations share one addPicture() and differ only in the text
        // they pass.
        auto* node = engine::make<ZBBPicture>();
        // A node is handed out only after addPicture() has given it both its sprite and its
        // content size; fitted() later divides by that height. When the frame is missing, the null
        // travels through pictureOf() and fitted() to the manager's caller, which therefore can't
        // tell a missing picture from an unknown code.
        return node->addPicture(Spec.text) ? node : nullptr;
    }
};

using ZBBZhanChui1Down = ZBBPicture<1001, ZBBLayer::Down, "pic/BBZhanChui1.plist,bbZhanchui01.png">;
using ZBBZhanChui2Down = ZBBPicture<1002, ZBBLayer::Down, "pic/BBZhanChui2.plist,bbZhanchui02.png">;
using ZBBZhanChui2Up = ZBBPicture<1002, ZBBLayer::Up, "pic/BBZhanChui2.plist,bbZhanchui02book.png">;
using ZBBZhanChui3Down = ZBBPicture<1003, ZBBLayer::Down, "pic/BBZhanChui3.plist,bbZhanchui03.png">;
using ZBBZhanChui3Up = ZBBPicture<1003, ZBBLayer::Up, "pic/BBZhanChui3.plist,bbZhanchui03book.png">;
using ZBBZhuiHunFeng1Down = ZBBPicture<2001, ZBBLayer::Down, "pic/BBZhuiHunFeng1.plist,bbZhuihunfeng01.png">;
using ZBBZhuiHunFeng1Up = ZBBPicture<2001, ZBBLayer::Up, "pic/BBZhuiHunFeng1.plist,bbZhuihunfeng01book.png">;
using ZBBZhuiHunFeng2Down = ZBBPicture<2002, ZBBLayer::Down, "pic/BBZhuiHunFeng2.plist,bbZhuihunfeng02.png">;
using ZBBZhuiHunFeng2Up = ZBBPicture<2002, ZBBLayer::Up, "pic/BBZhuiHunFeng2.plist,bbZhuihunfeng02book.png">;
using ZBBZhuiHunFeng3Down = ZBBPicture<2003, ZBBLayer::Down, "pic/BBZhuiHunFeng3.plist,bbZhuihunfeng03.png">;
using ZBBZhuiHunFeng3Up = ZBBPicture<2003, ZBBLayer::Up, "pic/BBZhuiHunFeng3.plist,bbZhuihunfeng03book.png">;
using ZBBLongHuMen1Down = ZBBPicture<3001, ZBBLayer::Down, "pic/BBLongHuMen1.plist,bbLonghumen01.png">;
using ZBBLongHuMen1Up = ZBBPicture<3001, ZBBLayer::Up, "pic/BBLongHuMen1.plist,bbLonghumen01book.png">;
using ZBBLongHuMen2Down = ZBBPicture<3002, ZBBLayer::Down, "pic/BBLongHuMen2.plist,bbLonghumen02.png">;
using ZBBLongHuMen2Up = ZBBPicture<3002, ZBBLayer::Up, "pic/BBLongHuMen2.plist,bbLonghumen02book.png">;
using ZBBLongHuMen3Down = ZBBPicture<3003, ZBBLayer::Down, "pic/BBLongHuMen3.plist,bbLonghumen03.png">;
using ZBBLongHuMen3Up = ZBBPicture<3003, ZBBLayer::Up, "pic/BBLongHuMen3.plist,bbLonghumen03book.png">;
using ZBBJunShiJiDi1Down = ZBBPicture<4001, ZBBLayer::Down, "pic/BBJunShiJiDi1.plist,bbJunshijidi01.png">;
using ZBBJunShiJiDi1Up = ZBBPicture<4001, ZBBLayer::Up, "pic/BBJunShiJiDi1.plist,bbJunshijidi01book.png">;
using ZBBJunShiJiDi2Down = ZBBPicture<4002, ZBBLayer::Down, "pic/BBJunShiJiDi2.plist,bbJunshijidi02.png">;
using ZBBJunShiJiDi3Down = ZBBPicture<4003, ZBBLayer::Down, "pic/BBJunShiJiDi3.plist,bbJunshijidi03.png">;
using ZBBJunShiJiDi3Up = ZBBPicture<4003, ZBBLayer::Up, "pic/BBJunShiJiDi3.plist,bbJunshijidi03book.png">;
using ZBBXuanZhiShan1Down = ZBBPicture<5001, ZBBLayer::Down, "pic/BBXuanZhiShan1.plist,bbXuanzhishan01.png">;
using ZBBXuanZhiShan1Up = ZBBPicture<5001, ZBBLayer::Up, "pic/BBXuanZhiShan1.plist,bbXuanzhishan01book.png">;
using ZBBXuanZhiShan2Down = ZBBPicture<5002, ZBBLayer::Down, "pic/BBXuanZhiShan2.plist,bbXuanzhishan02.png">;
using ZBBXuanZhiShan3Down = ZBBPicture<5003, ZBBLayer::Down, "pic/BBXuanZhiShan3.plist,bbXuanzhishan03.png">;
using ZBBXuanZhiShan3Up = ZBBPicture<5003, ZBBLayer::Up, "pic/BBXuanZhiShan3.plist,bbXuanzhishan03book.png">;
using ZBBShiNvGuMu1Down = ZBBPicture<6001, ZBBLayer::Down, "pic/BBShiNvGuMu1.plist,bbShinvgumu01.png">;
using ZBBShiNvGuMu2Down = ZBBPicture<6002, ZBBLayer::Down, "pic/BBShiNvGuMu2.plist,bbShinvgumu02.png">;
using ZBBShiNvGuMu3Down = ZBBPicture<6003, ZBBLayer::Down, "pic/BBShiNvGuMu3.plist,bbShinvgumu03.png">;
using ZBBZuiEDuShi1Down = ZBBPicture<7001, ZBBLayer::Down, "pic/BBZuiEDuShi1.plist,bbZuiedushi01.png">;
using ZBBZuiEDuShi1Up = ZBBPicture<7001, ZBBLayer::Up, "pic/BBZuiEDuShi1.plist,bbZuiedushi01book.png">;
using ZBBZuiEDuShi2Down = ZBBPicture<7002, ZBBLayer::Down, "pic/BBZuiEDuShi2.plist,bbZuiedushi02.png">;
using ZBBZuiEDuShi2Up = ZBBPicture<7002, ZBBLayer::Up, "pic/BBZuiEDuShi2.plist,bbZuiedushi02book.png">;
using ZBBZuiEDuShi3Down = ZBBPicture<7003, ZBBLayer::Down, "pic/BBZuiEDuShi3.plist,bbZuiedushi03.png">;
using ZBBZuiEDuShi3Up = ZBBPicture<7003, ZBBLayer::Up, "pic/BBZuiEDuShi3.plist,bbZuiedushi03book.png">;
using ZBBMuSeZhuangYuan1Down = ZBBPicture<8001, ZBBLayer::Down, "pic/BBMuSeZhuangYuan1.plist,bbMusezhuangyuan01.png">;
using ZBBMuSeZhuangYuan1Up = ZBBPicture<8001, ZBBLayer::Up, "pic/BBMuSeZhuangYuan1.plist,bbMusezhuangyuan01book.png">;
using ZBBMuSeZhuangYuan2Down = ZBBPicture<8002, ZBBLayer::Down, "pic/BBMuSeZhuangYuan2.plist,bbMusezhuangyuan02.png">;
using ZBBMuSeZhuangYuan2Up = ZBBPicture<8002, ZBBLayer::Up, "pic/BBMuSeZhuangYuan2.plist,bbMusezhuangyuan02book.png">;
using ZBBMuSeZhuangYuan3Down = ZBBPicture<8003, ZBBLayer::Down, "pic/BBMuSeZhuangYuan3.plist,bbMusezhuangyuan03.png">;
using ZBBMuSeZhuangYuan3Up = ZBBPicture<8003, ZBBLayer::Up, "pic/BBMuSeZhuangYuan3.plist,bbMusezhuangyuan03book.png">;
using ZBBKuangShe1Down = ZBBPicture<9001, ZBBLayer::Down, "pic/BBKuangShe1.plist,bbKuangshe01.png">;
using ZBBKuangShe1Up = ZBBPicture<9001, ZBBLayer::Up, "pic/BBKuangShe1.plist,bbKuangshe01book.png">;
using ZBBKuangShe2Down = ZBBPicture<9002, ZBBLayer::Down, "pic/BBKuangShe2.plist,bbKuangshe02.png">;
using ZBBKuangShe2Up = ZBBPicture<9002, ZBBLayer::Up, "pic/BBKuangShe2.plist,bbKuangshe02book.png">;
using ZBBKuangShe3Down = ZBBPicture<9003, ZBBLayer::Down, "pic/BBKuangShe3.plist,bbKuangshe03.png">;
using ZBBKuangShe3Up = ZBBPicture<9003, ZBBLayer::Up, "pic/BBKuangShe3.plist,bbKuangshe03book.png">;
using ZBBHuoDong1Down = ZBBPicture<9101, ZBBLayer::Down, "pic/BBHuoDong1.plist,bbHuoDong01.png">;
using ZBBHuoDong1Up = ZBBPicture<9101, ZBBLayer::Up, "pic/BBHuoDong1.plist,bbHuoDong01book.png">;
using ZBBHuoDong2Down = ZBBPicture<9102, ZBBLayer::Down, "pic/BBHuoDong2.plist,bbHuoDong02.png">;
using ZBBHuoDong2Up = ZBBPicture<9102, ZBBLayer::Up, "pic/BBHuoDong2.plist,bbHuoDong02book.png">;
using ZBBHuoDong3Down = ZBBPicture<9103, ZBBLayer::Down, "pic/BBHuoDong3.plist,bbHuoDong03.png">;
using ZBBHuoDong3Up = ZBBPicture<9103, ZBBLayer::Up, "pic/BBHuoDong3.plist,bbHuoDong03book.png">;
