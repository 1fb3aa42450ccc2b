#pragma once
// A page or pane whose texts are given in code gives them again when the language changes: the
// sheet calls Retranslate() on each of its pages that implements this, then takes the tabs' texts
// from the pages' window titles. A page implements it by setting every text it set when it was
// built (labels, buttons, check boxes, group boxes, column headers, the entries of fixed
// drop-down lists, tooltips, accessible names and its own window title) through tr(), and by
// refilling what it shows that carries words; what the user typed and the database's own names
// stay as they are.
namespace velmor2::gui
{

class Retranslatable
{
  public:
    virtual ~Retranslatable() = default;
    virtual void Retranslate() = 0;

  protected:
    Retranslatable() = default;
    Retranslatable(const Retranslatable&) = default;
    Retranslatable& operator=(const Retranslatable&) = default;
};

} // namespace velmor2::gui
