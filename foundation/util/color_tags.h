/*
 * Wraps text in colour tags. Each named colour is a constant function object that holds just its
 * hexadecimal code; calling it passes the text and the code to WithColor, which builds a new
 * string. The text goes in unchanged, so tags already in it end up nested inside the new one.
 */
#pragma once

#include <string>
#include <string_view>

// Rich-text colour tags, for log lines and texts: Yellow("sale") is "<color=#ffff00>sale</color>".
namespace Velquin::Util::ColorExtensions {

// `color` is hexadecimal, with or without the "#".
inline std::string WithColor(std::string_view s, std::string_view color) {
  // The opening supplies the # only if the colour lacks one, so "ff0000" and "#ff0000" both give
  // "<color=#ff0000>". The colour is not checked: a name such as "red" would come out as
  // "<color=#red>".
  std::string tagged(color.starts_with('#') ? "<color=" : "<color=#");
  return tagged.append(color).append(">").append(s).append("</color>");
}

// Holds a view, not a copy. The constants below view string literals, which last as long as the
// program; a tag made from a temporary string would be left pointing at freed memory.
struct ColorTag {
  std::string_view color;
  std::string operator()(std::string_view s) const { return WithColor(s, color); }
};

// The CSS colours.
inline constexpr ColorTag MediumVioletRed{"#c71585"};
inline constexpr ColorTag DeepPink{"#ff1493"};
inline constexpr ColorTag PaleVioletRed{"#db7093"};
inline constexpr ColorTag HotPink{"#ff69b4"};
inline constexpr ColorTag LightPink{"#ffb6c1"};
inline constexpr ColorTag Pink{"#ffc0cb"};
inline constexpr ColorTag DarkRed{"#8b0000"};
// Full red. DarkRed, with 8b, and Maroon, with 80, are the same hue at a little over half
// strength.
inline constexpr ColorTag Red{"#ff0000"};
inline constexpr ColorTag Firebrick{"#b22222"};
inline constexpr ColorTag Crimson{"#dc143c"};
inline constexpr ColorTag IndianRed{"#cd5c5c"};
inline constexpr ColorTag LightCoral{"#f08080"};
inline constexpr ColorTag Salmon{"#fa8072"};
inline constexpr ColorTag DarkSalmon{"#e9967a"};
inline constexpr ColorTag LightSalmon{"#ffa07a"};
// With red full and blue at zero, green alone leads from red to yellow: OrangeRed has 45,
// DarkOrange 8c, Orange a5, Gold d7 and Yellow ff.
inline constexpr ColorTag OrangeRed{"#ff4500"};
inline constexpr ColorTag Tomato{"#ff6347"};
inline constexpr ColorTag DarkOrange{"#ff8c00"};
inline constexpr ColorTag Coral{"#ff7f50"};
inline constexpr ColorTag Orange{"#ffa500"};
inline constexpr ColorTag DarkKhaki{"#bdb76b"};
inline constexpr ColorTag Gold{"#ffd700"};
inline constexpr ColorTag Khaki{"#f0e68c"};
inline constexpr ColorTag PeachPuff{"#ffdab9"};
inline constexpr ColorTag Yellow{"#ffff00"};
inline constexpr ColorTag PaleGoldenrod{"#eee8aa"};
inline constexpr ColorTag Moccasian{"#ffe4b5"};
inline constexpr ColorTag PapyaWhip{"#ffefd5"};
inline constexpr ColorTag LemonChiffon{"#fffacd"};
inline constexpr ColorTag LightYellow{"#ffffe0"};
// The browns start here with a pure dark red and lighten to creams such as Cornsilk.
inline constexpr ColorTag Maroon{"#800000"};
inline constexpr ColorTag Brown{"#a52a2a"};
inline constexpr ColorTag SaddleBrown{"#8b4513"};
inline constexpr ColorTag Sienna{"#a0522d"};
inline constexpr ColorTag Chocolate{"#d2691e"};
inline constexpr ColorTag DarkGoldenrod{"#b8860b"};
inline constexpr ColorTag Peru{"#cd853f"};
inline constexpr ColorTag RosyBrown{"#bc8f8f"};
inline constexpr ColorTag Goldenrod{"#daa520"};
inline constexpr ColorTag SandyBrown{"#f4a460"};
inline constexpr ColorTag Tan{"#d2b48c"};
inline constexpr ColorTag Burlywood{"#deb887"};
inline constexpr ColorTag Wheat{"#f5deb3"};
inline constexpr ColorTag NavajoWhite{"#ffdead"};
inline constexpr ColorTag Bisque{"#ffe4c4"};
inline constexpr ColorTag BlanchedAlmond{"#ffebcd"};
inline constexpr ColorTag Cornsilk{"#fff8dc"};
inline constexpr ColorTag DarkGreen{"#006400"};
// As in CSS, this is green at half strength, 80; the full 00ff00 is Lime.
inline constexpr ColorTag Green{"#008000"};
inline constexpr ColorTag DarkOliveGreen{"#556b2f"};
inline constexpr ColorTag ForestGreen{"#228b22"};
inline constexpr ColorTag SeaGreen{"#2e8b57"};
// Yellow at half strength.
inline constexpr ColorTag Olive{"#808000"};
inline constexpr ColorTag OliveDrab{"#6b8e23"};
inline constexpr ColorTag MediumSeaGreen{"#3cb371"};
inline constexpr ColorTag LimeGreen{"#32cd32"};
inline constexpr ColorTag Lime{"#00ff00"};
inline constexpr ColorTag SpringGreen{"#00ff7f"};
inline constexpr ColorTag MediumSpringGreen{"#00fa9a"};
inline constexpr ColorTag DarkSeaGreen{"#8fbc8f"};
inline constexpr ColorTag MediumAquamarine{"#66cdaa"};
inline constexpr ColorTag YellowGreen{"#9acd32"};
// Almost the same as Charteuse, which has 3 more in red and in green.
inline constexpr ColorTag LawnGreen{"#7cfc00"};
inline constexpr ColorTag Charteuse{"#7fff00"};
inline constexpr ColorTag LightGreen{"#90ee90"};
inline constexpr ColorTag GreenYellow{"#adff2f"};
inline constexpr ColorTag PaleGreen{"#98fb98"};
// Cyan at half strength.
inline constexpr ColorTag Teal{"#008080"};
inline constexpr ColorTag DarkCyan{"#008b8b"};
inline constexpr ColorTag LightSeaGreen{"#20b2aa"};
inline constexpr ColorTag CadetBlue{"#5f9ea0"};
inline constexpr ColorTag DarkTurquoise{"#00ced1"};
inline constexpr ColorTag MediumTurquoise{"#48d1cc"};
inline constexpr ColorTag Turquoise{"#40e0d0"};
// Aqua and Cyan are two names for one value, so their tags are identical.
inline constexpr ColorTag Aqua{"#00ffff"};
inline constexpr ColorTag Cyan{"#00ffff"};
inline constexpr ColorTag Aquamarine{"#7fffd4"};
inline constexpr ColorTag PaleTurquoise{"#afeeee"};
inline constexpr ColorTag LightCyan{"#e0ffff"};
// Pure blues, rising in strength: Navy has 80, DarkBlue 8b, MediumBlue cd and Blue ff.
inline constexpr ColorTag Navy{"#000080"};
inline constexpr ColorTag DarkBlue{"#00008b"};
inline constexpr ColorTag MediumBlue{"#0000cd"};
inline constexpr ColorTag Blue{"#0000ff"};
inline constexpr ColorTag MidnightBlue{"#191970"};
inline constexpr ColorTag RoyalBlue{"#4169e1"};
inline constexpr ColorTag SteelBlue{"#4682b4"};
inline constexpr ColorTag DodgerBlue{"#1e90ff"};
inline constexpr ColorTag DeepSkyBlue{"#00bfff"};
inline constexpr ColorTag CornflowerBlue{"#6495ed"};
// Differs from LightSkyBlue only in the blue channel, eb against fa.
inline constexpr ColorTag SkyBlue{"#87ceeb"};
inline constexpr ColorTag LightSkyBlue{"#87cefa"};
inline constexpr ColorTag LightSteelBlue{"#b0c4de"};
inline constexpr ColorTag LightBlue{"#add8e6"};
inline constexpr ColorTag PowderBlue{"#b0e0e6"};
inline constexpr ColorTag Indigo{"#4b0082"};
// Magenta at half strength.
inline constexpr ColorTag Purple{"#800080"};
inline constexpr ColorTag DarkMagenta{"#8b008b"};
inline constexpr ColorTag DarkViolet{"#9400d3"};
inline constexpr ColorTag DarkSlateBlue{"#483d8b"};
inline constexpr ColorTag BlueViolet{"#8a2be2"};
inline constexpr ColorTag DarkOrchid{"#9932cc"};
// Fuchsia and Magenta also share one value.
inline constexpr ColorTag Fuchsia{"#ff00ff"};
inline constexpr ColorTag Magenta{"#ff00ff"};
inline constexpr ColorTag SlateBlue{"#6a5acd"};
inline constexpr ColorTag MediumSlateBlue{"#7b68ee"};
inline constexpr ColorTag MediumOrchid{"#ba55d3"};
inline constexpr ColorTag MediumPurple{"#9370db"};
inline constexpr ColorTag Orchid{"#da70d6"};
inline constexpr ColorTag Violet{"#ee82ee"};
inline constexpr ColorTag Plum{"#dda0dd"};
inline constexpr ColorTag Thistle{"#d8bfd8"};
inline constexpr ColorTag Lavender{"#e6e6fa"};
// From here to White every channel is d7 or more, so these tints are hard to tell from white, and
// text in them needs a dark background.
inline constexpr ColorTag MistyRose{"#ffe4e1"};
inline constexpr ColorTag AntiqueWhite{"#faebd7"};
inline constexpr ColorTag Linen{"#faf0e6"};
inline constexpr ColorTag Beige{"#f5f5dc"};
inline constexpr ColorTag WhiteSmoke{"#f5f5f5"};
inline constexpr ColorTag LavenderBlush{"#fff0f5"};
inline constexpr ColorTag OldLace{"#fdf5e6"};
inline constexpr ColorTag AliceBlue{"#f0f8ff"};
inline constexpr ColorTag Seashell{"#fff5ee"};
inline constexpr ColorTag GhostWhite{"#f8f8ff"};
inline constexpr ColorTag Honeydew{"#f0fff0"};
inline constexpr ColorTag FloralWhite{"#fffaf0"};
// The CSS azure is a near-white with a touch of cyan, not a strong blue.
inline constexpr ColorTag Azure{"#f0ffff"};
inline constexpr ColorTag MintCream{"#f5fffa"};
inline constexpr ColorTag Snow{"#fffafa"};
inline constexpr ColorTag Ivory{"#fffff0"};
inline constexpr ColorTag White{"#ffffff"};
inline constexpr ColorTag Black{"#000000"};
// The three slate greys lean towards blue or cyan; the other greys down to the end have three
// equal channels.
inline constexpr ColorTag DarkSlateGray{"#2f4f4f"};
inline constexpr ColorTag DimGray{"#696969"};
inline constexpr ColorTag SlateGray{"#708090"};
inline constexpr ColorTag Gray{"#808080"};
inline constexpr ColorTag LightSlateGray{"#778899"};
// Lighter than Gray, a9 against 80, as in CSS, so the names do not give the order of brightness.
// By value it runs DimGray, Gray, DarkGray, Silver, LightGray, Gainsboro.
inline constexpr ColorTag DarkGray{"#a9a9a9"};
inline constexpr ColorTag Silver{"#c0c0c0"};
inline constexpr ColorTag LightGray{"#d3d3d3"};
inline constexpr ColorTag Gainsboro{"#dcdcdc"};

}  // namespace Velquin::Util::ColorExtensions
