#pragma once

#include "base/Signal.h"
#include "kivsdk/core/ModelField.h"

#include <set>

namespace ombrix {

struct ModelKind;

/// What the Store has to do about a record at its next update.
enum class ModelState {
    /// Nothing.
    STATE_IDLE,
    /// Announce it: a record that it refers to has changed.
    STATE_SUBCHANGE,
    /// Announce it and write it.
    STATE_CHANGED,
    /// Nothing, but records that refer to it still count it as a change.
    STATE_WRITTEN,
};

/// The base of every record that the Store keeps: one object per kind and id, which knows whether it has changed.
///
/// A kind has a constructor from the id alone, a static modelKind() and an override of kind() that returns it. Its
/// fields are public so that its service can name them in the change operations; everyone else reads through getters.
///
/// Records' headers see the class here. The change operations that take a field by its member pointer are written in
/// KivModel.h, which only the units that apply data to records include, so that a change to them rebuilds those alone.
class KivModel : public Owner {
public:
    explicit KivModel(std::string id);
    ~KivModel() override;

    static const ModelKind& modelKind();
    virtual const ModelKind& kind() const { return modelKind(); }

    const std::string& id() const { return _id; }

    /// Released with the store's queue, after each update of a record that was cached already.
    Signal<Ref<KivModel>>& updated();

    /// Dispatched at once when the store removes the record.
    Signal<Ref<KivModel>>& removed();

    /// A member of the custom data; null when there is none.
    const Json& getData(std::string_view key) const { return member(_data, key); }

    /// Sets a plain field, converting the value. Returns whether that changed it.
    template<class Model, PlainField T>
    bool changeProperty(T Model::*field, const Json& value);

    /// Sets a Ref or a WeakRef. Returns true also when it stays the same record but that record has changed.
    template<class Model, class Child, template<class> class Link>
    requires RecordLink<Link<Child>>
    bool changeProperty(Link<Child> Model::*field, const std::type_identity_t<Ref<Child>>& child);

    /// The same by name; "_id" gives the record a new id. An unknown name or an unfit value is logged.
    bool changeProperty(std::string_view name, const FieldValue& value);

    /// changeProperty() with a member of a server's record, if the record has that member.
    template<class Model, class T>
    bool applyMember(const Json& record, std::string_view name, T Model::*field);

    /// Appends the items that the list lacks and, with `allowDelete`, removes those that `items` lacks.
    /// Returns whether the list itself changed.
    template<class Model, class Item>
    bool changeIterableProperty(
        std::vector<Item> Model::*field, std::type_identity_t<std::vector<Item>> items, bool allowDelete = false);

    /// Merges a value, or a JSON text, into a dynamic object by the rules of mergeDynamic().
    template<class Model>
    bool changeDynamicProperty(Json Model::*field, const Json& value);

    /// The same by name. A field that holds no dynamic object stays as it is.
    bool changeDynamicProperty(std::string_view name, const Json& value);

    /// By loose equality. False for a field that the kind lacks.
    bool propertyEquals(std::string_view name, const FieldValue& value) const;

    // Library-internal.

    void dispatchUpdated();
    void dispatchRemoved();

    /// Merges each member of the record's entry in a custom-data answer into the dynamic object of that name.
    virtual void applyCustomData(const Json& entry);

    /// Takes the record out of the store and the database; null when it was not cached. A kind first lets go of its
    /// dependents, whose fields may still be empty.
    virtual Ref<KivModel> remove();

    /// The fields that the database leaves out.
    virtual std::set<std::string> doNotParse() const { return {}; }

    /// Empties every reference between living records, so that none outlives the app's run in a cycle.
    static void cutAllReferences();

    ModelState _state = ModelState::STATE_CHANGED;
    bool _isGarbage = false;
    Json _data;

protected:
    /// For a kind that refers to records from anywhere but its table of fields.
    virtual void cutReferences();

    std::string _id;

private:
    friend class Store;
    friend class KivSignalQueue;

    static bool hasNews(const Ref<KivModel>& child) { return child && child->_state != ModelState::STATE_IDLE; }

    /// Moves the state on. Returns whether anything changed.
    bool noteChange(bool differs, bool childHasNews);
    bool changeId(const std::string& id);
    bool mergeInto(Json& field, const Json& value);

    std::unique_ptr<Signal<Ref<KivModel>>> _updated;
    std::unique_ptr<Signal<Ref<KivModel>>> _removed;

    /// Where the record's signals last waited in the signal queue, which checks that they still do.
    std::size_t _placeInSignalQueue = 0;

    /// Neighbours among the living records.
    KivModel* _previousLiving = nullptr;
    KivModel* _nextLiving = nullptr;
};

}
