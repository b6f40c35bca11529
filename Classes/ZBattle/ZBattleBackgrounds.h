// The pictures of the battle backgrounds, one class each: the lower picture of a place behind the fighters and, for
// most places, the upper one in front of them. They differ only in their picture.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <cstddef>

/// A picture as the sprite cache takes it, sheet and frame joined by a comma, fixed at compile time.
template <size_t N>
struct ZBBPictureSpec {
    constexpr ZBBPictureSpec(const char (&spec)[N]) { std::copy_n(spec, N, text); }
    char text[N];
};

/// A node holding its one picture, as large as the picture.
class ZBBPictureNode : public engine::Node {
protected:
    /// False when the sheet lacks the frame; the node then stays empty.
    bool addPicture(const char* spec);
};

template <ZBBPictureSpec Spec>
class ZBBPicture : public ZBBPictureNode {
public:
    /// Null when the sheet lacks the picture.
    static engine::Node* create()
    {
        auto* node = engine::make<ZBBPicture>();
        return node->addPicture(Spec.text) ? node : nullptr;
    }
};

using ZBBZhanChui1Down = ZBBPicture<"pic/BBZhanChui1.plist,bbZhanchui01.png">;
using ZBBZhanChui2Down = ZBBPicture<"pic/BBZhanChui2.plist,bbZhanchui02.png">;
using ZBBZhanChui2Up = ZBBPicture<"pic/BBZhanChui2.plist,bbZhanchui02book.png">;
using ZBBZhanChui3Down = ZBBPicture<"pic/BBZhanChui3.plist,bbZhanchui03.png">;
using ZBBZhanChui3Up = ZBBPicture<"pic/BBZhanChui3.plist,bbZhanchui03book.png">;
using ZBBZhuiHunFeng1Down = ZBBPicture<"pic/BBZhuiHunFeng1.plist,bbZhuihunfeng01.png">;
using ZBBZhuiHunFeng1Up = ZBBPicture<"pic/BBZhuiHunFeng1.plist,bbZhuihunfeng01book.png">;
using ZBBZhuiHunFeng2Down = ZBBPicture<"pic/BBZhuiHunFeng2.plist,bbZhuihunfeng02.png">;
using ZBBZhuiHunFeng2Up = ZBBPicture<"pic/BBZhuiHunFeng2.plist,bbZhuihunfeng02book.png">;
using ZBBZhuiHunFeng3Down = ZBBPicture<"pic/BBZhuiHunFeng3.plist,bbZhuihunfeng03.png">;
using ZBBZhuiHunFeng3Up = ZBBPicture<"pic/BBZhuiHunFeng3.plist,bbZhuihunfeng03book.png">;
using ZBBLongHuMen1Down = ZBBPicture<"pic/BBLongHuMen1.plist,bbLonghumen01.png">;
using ZBBLongHuMen1Up = ZBBPicture<"pic/BBLongHuMen1.plist,bbLonghumen01book.png">;
using ZBBLongHuMen2Down = ZBBPicture<"pic/BBLongHuMen2.plist,bbLonghumen02.png">;
using ZBBLongHuMen2Up = ZBBPicture<"pic/BBLongHuMen2.plist,bbLonghumen02book.png">;
using ZBBLongHuMen3Down = ZBBPicture<"pic/BBLongHuMen3.plist,bbLonghumen03.png">;
using ZBBLongHuMen3Up = ZBBPicture<"pic/BBLongHuMen3.plist,bbLonghumen03book.png">;
using ZBBJunShiJiDi1Down = ZBBPicture<"pic/BBJunShiJiDi1.plist,bbJunshijidi01.png">;
using ZBBJunShiJiDi1Up = ZBBPicture<"pic/BBJunShiJiDi1.plist,bbJunshijidi01book.png">;
using ZBBJunShiJiDi2Down = ZBBPicture<"pic/BBJunShiJiDi2.plist,bbJunshijidi02.png">;
using ZBBJunShiJiDi3Down = ZBBPicture<"pic/BBJunShiJiDi3.plist,bbJunshijidi03.png">;
using ZBBJunShiJiDi3Up = ZBBPicture<"pic/BBJunShiJiDi3.plist,bbJunshijidi03book.png">;
using ZBBXuanZhiShan1Down = ZBBPicture<"pic/BBXuanZhiShan1.plist,bbXuanzhishan01.png">;
using ZBBXuanZhiShan1Up = ZBBPicture<"pic/BBXuanZhiShan1.plist,bbXuanzhishan01book.png">;
using ZBBXuanZhiShan2Down = ZBBPicture<"pic/BBXuanZhiShan2.plist,bbXuanzhishan02.png">;
using ZBBXuanZhiShan3Down = ZBBPicture<"pic/BBXuanZhiShan3.plist,bbXuanzhishan03.png">;
using ZBBXuanZhiShan3Up = ZBBPicture<"pic/BBXuanZhiShan3.plist,bbXuanzhishan03book.png">;
using ZBBShiNvGuMu1Down = ZBBPicture<"pic/BBShiNvGuMu1.plist,bbShinvgumu01.png">;
using ZBBShiNvGuMu2Down = ZBBPicture<"pic/BBShiNvGuMu2.plist,bbShinvgumu02.png">;
using ZBBShiNvGuMu3Down = ZBBPicture<"pic/BBShiNvGuMu3.plist,bbShinvgumu03.png">;
using ZBBZuiEDuShi1Down = ZBBPicture<"pic/BBZuiEDuShi1.plist,bbZuiedushi01.png">;
using ZBBZuiEDuShi1Up = ZBBPicture<"pic/BBZuiEDuShi1.plist,bbZuiedushi01book.png">;
using ZBBZuiEDuShi2Down = ZBBPicture<"pic/BBZuiEDuShi2.plist,bbZuiedushi02.png">;
using ZBBZuiEDuShi2Up = ZBBPicture<"pic/BBZuiEDuShi2.plist,bbZuiedushi02book.png">;
using ZBBZuiEDuShi3Down = ZBBPicture<"pic/BBZuiEDuShi3.plist,bbZuiedushi03.png">;
using ZBBZuiEDuShi3Up = ZBBPicture<"pic/BBZuiEDuShi3.plist,bbZuiedushi03book.png">;
using ZBBMuSeZhuangYuan1Down = ZBBPicture<"pic/BBMuSeZhuangYuan1.plist,bbMusezhuangyuan01.png">;
using ZBBMuSeZhuangYuan1Up = ZBBPicture<"pic/BBMuSeZhuangYuan1.plist,bbMusezhuangyuan01book.png">;
using ZBBMuSeZhuangYuan2Down = ZBBPicture<"pic/BBMuSeZhuangYuan2.plist,bbMusezhuangyuan02.png">;
using ZBBMuSeZhuangYuan2Up = ZBBPicture<"pic/BBMuSeZhuangYuan2.plist,bbMusezhuangyuan02book.png">;
using ZBBMuSeZhuangYuan3Down = ZBBPicture<"pic/BBMuSeZhuangYuan3.plist,bbMusezhuangyuan03.png">;
using ZBBMuSeZhuangYuan3Up = ZBBPicture<"pic/BBMuSeZhuangYuan3.plist,bbMusezhuangyuan03book.png">;
using ZBBKuangShe1Down = ZBBPicture<"pic/BBKuangShe1.plist,bbKuangshe01.png">;
using ZBBKuangShe1Up = ZBBPicture<"pic/BBKuangShe1.plist,bbKuangshe01book.png">;
using ZBBKuangShe2Down = ZBBPicture<"pic/BBKuangShe2.plist,bbKuangshe02.png">;
using ZBBKuangShe2Up = ZBBPicture<"pic/BBKuangShe2.plist,bbKuangshe02book.png">;
using ZBBKuangShe3Down = ZBBPicture<"pic/BBKuangShe3.plist,bbKuangshe03.png">;
using ZBBKuangShe3Up = ZBBPicture<"pic/BBKuangShe3.plist,bbKuangshe03book.png">;
using ZBBHuoDong1Down = ZBBPicture<"pic/BBHuoDong1.plist,bbHuoDong01.png">;
using ZBBHuoDong1Up = ZBBPicture<"pic/BBHuoDong1.plist,bbHuoDong01book.png">;
using ZBBHuoDong2Down = ZBBPicture<"pic/BBHuoDong2.plist,bbHuoDong02.png">;
using ZBBHuoDong2Up = ZBBPicture<"pic/BBHuoDong2.plist,bbHuoDong02book.png">;
using ZBBHuoDong3Down = ZBBPicture<"pic/BBHuoDong3.plist,bbHuoDong03.png">;
using ZBBHuoDong3Up = ZBBPicture<"pic/BBHuoDong3.plist,bbHuoDong03book.png">;
