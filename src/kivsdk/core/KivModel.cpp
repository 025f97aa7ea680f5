#include "kivsdk/core/KivModel.h"

#include "kivsdk/core/MergeDynamic.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

constexpr std::string_view ID_FIELD = "_id";

/// The first of the living records, cached or not: a purged record can still be part of a cycle. Each links to the
/// next, so that a start-up that makes tens of thousands enters each without a look-up or an allocation.
KivModel*& firstLivingRecord()
{
    static KivModel* first = nullptr;
    return first;
}

Signal<Ref<KivModel>>& createOnFirstUse(std::unique_ptr<Signal<Ref<KivModel>>>& signal)
{
    if (!signal)
        signal = std::make_unique<Signal<Ref<KivModel>>>();
    return *signal;
}

}

KivModel::KivModel(std::string id)
    : _id(std::move(id))
    , _nextLiving(firstLivingRecord())
{
    if (_nextLiving)
        _nextLiving->_previousLiving = this;
    firstLivingRecord() = this;
}

KivModel::~KivModel()
{
    (_previousLiving ? _previousLiving->_nextLiving : firstLivingRecord()) = _nextLiving;
    if (_nextLiving)
        _nextLiving->_previousLiving = _previousLiving;
}

const ModelKind& KivModel::modelKind()
{
    static const auto kind = ModelKind::describe<KivModel, void>({ { "_data", &KivModel::_data } });
    return kind;
}

Signal<Ref<KivModel>>& KivModel::updated()
{
    return createOnFirstUse(_updated);
}

Signal<Ref<KivModel>>& KivModel::removed()
{
    return createOnFirstUse(_removed);
}

bool KivModel::changeProperty(std::string_view name, const FieldValue& value)
{
    if (name == ID_FIELD)
        return changeId(toText(value.plain));

    const auto* field = kind().findField(name);
    if (field && propertyEquals(name, value))
        return noteChange(false, field->type == FieldType::Record && std::ranges::any_of(value.records, hasNews));
    if (field && field->write(*this, value))
        return noteChange(true, false);

    KivLogger::error("model.changeProperty(" + std::string(name) + ", " + toText(value.plain) + ") failed - ",
        field ? "the value does not fit the field" : "there is no such field");
    return noteChange(false, false);
}

bool KivModel::changeDynamicProperty(std::string_view name, const Json& value)
{
    const auto* field = kind().findField(name);
    return field && field->dynamicObject ? mergeInto(this->*field->dynamicObject, value) : noteChange(false, false);
}

bool KivModel::propertyEquals(std::string_view name, const FieldValue& value) const
{
    if (name == ID_FIELD || name == "id")
        return looselyEqual(_id, value.plain);
    const auto* field = kind().findField(name);
    if (!field)
        return false;

    const auto current = field->read(*this);
    const bool bothHaveNoText = field->type == FieldType::Text && value.plain.is_null() && !isTruthy(current.plain);
    return current.records == value.records && (bothHaveNoText || looselyEqual(current.plain, value.plain));
}

void KivModel::dispatchUpdated()
{
    if (_updated)
        _updated->dispatch(retain(this));
}

void KivModel::dispatchRemoved()
{
    if (_removed)
        _removed->dispatch(retain(this));
}

void KivModel::applyCustomData(const Json& entry)
{
    for (const auto& [name, value] : entries(entry))
        changeDynamicProperty('_' + name, value);
}

Ref<KivModel> KivModel::remove()
{
    return Store::instance().removeModel(*this);
}

void KivModel::cutAllReferences()
{
    // Held first: cutting a reference may end other records, which leave the list.
    std::vector<Ref<KivModel>> records;
    for (auto* record = firstLivingRecord(); record; record = record->_nextLiving)
        records.push_back(retain(record));
    for (const auto& record : records) {
        if (record)
            record->cutReferences();
    }
}

void KivModel::cutReferences()
{
    for (const auto& field : kind().fields) {
        if (field.holdsRecords())
            field.write(*this, {});
    }
}

bool KivModel::noteChange(bool differs, bool childHasNews)
{
    if (differs)
        _state = ModelState::STATE_CHANGED;
    else if (childHasNews && _state != ModelState::STATE_CHANGED)
        _state = ModelState::STATE_SUBCHANGE;
    else if (_state == ModelState::STATE_WRITTEN)
        _state = ModelState::STATE_IDLE;
    return differs || childHasNews;
}

bool KivModel::changeId(const std::string& id)
{
    const bool differs = id != _id;
    if (differs) {
        Store::instance().changeID(id, *this);
        _id = id;
    }
    return noteChange(differs, false);
}

bool KivModel::mergeInto(Json& field, const Json& value)
{
    // A copy in any case: the value may lie inside the field.
    auto incoming = value.is_string() ? parseJson(toText(value)) : std::make_optional(value);
    if (!incoming)
        return noteChange(false, false);
    if (isTruthy(field) && isTruthy(*incoming))
        return noteChange(mergeDynamic(field, *incoming), false);
    field = std::move(*incoming);
    return noteChange(true, false);
}

}
