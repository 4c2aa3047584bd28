#pragma once

#include <functional>
#include <stdexcept>

#include "runtime/display/display_object.h"

namespace qf {

class MissingChild : public std::runtime_error {
public:
    MissingChild(const DisplayObject& parent, std::string_view path);
};

/// A display object that holds others, the last on top.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    const Children& children() const { return children_; }
    /// Whether the object is this sprite or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// Takes the object from its former parent and puts it on top. If that brings it on the stage,
    /// it and its descendants hear ADDED_TO_STAGE and then run their pending frame scripts.
    void addChild(std::shared_ptr<DisplayObject> object);
    void addChildAt(std::shared_ptr<DisplayObject> object, std::size_t index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& object);
    void removeChildren();

    /// Makes, names and adds a child in one step.
    template <class T, class... Args>
    T& add(std::string_view name, Args&&... args) {
        return adopt(name, std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Names and adds a child that was made elsewhere.
    template <class T>
    T& adopt(std::string_view name, std::shared_ptr<T> object) {
        object->setName(name);
        addChild(object);
        return *object;
    }

    /// The child of that name, or with a path such as "save_mc.person_mc" the child's child.
    /// Null when it is missing or of another class.
    template <class T = DisplayObject>
    T* findChild(std::string_view path) const {
        return dynamic_cast<T*>(follow(path));
    }

    /// As `findChild`, but throws `MissingChild`.
    template <class T = Sprite>
    T& child(std::string_view path) const {
        if (T* found = findChild<T>(path)) return *found;
        throw MissingChild(*this, path);
    }

    /// False makes the sprite itself the target of presses on anything inside it.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Shows the hand cursor over the sprite and everything inside it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

    /// Paints the sprite as one picture, so that it fades as a whole and moves cheaply.
    bool flattened() const { return flattened_; }
    void setFlattened(bool on) { change(flattened_, on); }

    /// Adds decoration that is costly to make. It is called once, when the sprite is first painted;
    /// with a mask, not before the mask comes into sight.
    void decorateLater(std::function<void()> decorate) { decorate_ = std::move(decorate); }
    void finishDecorating();

    /// A hidden object that a press in this sprite may show. While the sprite is in sight and the
    /// screen is still, that object is rasterised ahead of time.
    DisplayObject* revealed() const { return revealed_.get(); }
    void setRevealed(DisplayObject& hidden) { revealed_ = &hidden; }

    bool isInteractive() const override { return true; }
    Sprite* asSprite() override { return this; }

protected:
    Rect unmaskedBounds() const override;

    // The steps of adding and removing, which a timeline takes in its own order.
    void attach(std::shared_ptr<DisplayObject> object, std::size_t index);
    void discard(DisplayObject& object);
    static void announce(DisplayObject& top, std::string_view type);
    static void runPendingScripts(DisplayObject& top);

    virtual void runPendingScript() {}

private:
    DisplayObject* follow(std::string_view path) const;
    void detach(DisplayObject& object);

    Children children_;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    bool flattened_ = false;
    std::function<void()> decorate_;
    Weak<DisplayObject> revealed_;
};

}  // namespace qf
