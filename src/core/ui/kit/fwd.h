#pragma once

// The kit's components by name, for the headers of screens.
namespace nm {

class Amount;
class Arc;
class Bar;
class Button;
class CanvasGroup;
class Cell;
class Image;
class InputField;
class LabelButton;
class MenuTile;
class NotEnoughPanel;
class Panel;
class ParticleLockAt;
class PlayerCard;
class PointerArea;
class PopupFrame;
class RectTransform;
class ScrollView;
class Slider;
class Tab;
class Tag;
class Text;
class Toggle;
class UIAnimBase;
class UIAnimContent;
class UIAnimCustom;
class UIAnimPopup;
class UIScaleAnimBase;
class UiParticles;

}  // namespace nm
