#pragma once
// The family conversions on any layout and database, not only the document's own: conversion to
// another model and the bytes a saved image keeps from the loaded one work on copies.
#include "database/model/ChannelDatabase.h"
#include "database/model/ModelLayout.h"

namespace velmor2
{

// The records of `layout` into `db`, as opening an image of the layout's model does.
void ImportFromLayout(ModelLayout& layout, ChannelDatabase& db);

// `db` into the records of `layout`, as saving does: what the model does not carry keeps the
// layout's bytes.
void ExportToLayout(const ChannelDatabase& db, ModelLayout& layout);

} // namespace velmor2
