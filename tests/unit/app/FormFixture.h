// The main window on the scripted system and the in-memory backend, with helpers that read
// a tree as rows a test can compare.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Tarmelon1.h"
#include "gui/Application.h"
#include "gui/memory/MemoryBackend.h"
#include "system/scripted/ScriptedSystem.h"

// One node as "<level> <text> [image/selected/state]".
inline std::string Row(const gui::TTreeNode& node) {
  return std::to_string(node.Level()) + " " + node.Text() + " [" + std::to_string(node.ImageIndex()) + "/" +
         std::to_string(node.SelectedIndex()) + "/" + std::to_string(node.StateIndex()) + "]";
}

inline std::vector<std::string> Rows(const gui::TTreeView& tree) {
  std::vector<std::string> rows;
  for (const gui::TTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext())
    rows.push_back(Row(*node));
  return rows;
}

inline gui::TTreeNode* NodeWithText(const gui::TTreeView& tree, const std::string& text) {
  for (gui::TTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext())
    if (node->Text() == text) return node;
  return nullptr;
}

class FormFixture : public ::testing::Test {
 protected:
  FormFixture() {
    gui::Application->SetTitle("Tarmelon");  // as the main routine does
    gui::Application->CreateForm(form);
  }

  gui::MemoryBackend& Backend() { return app.Backend(); }
  void FirstTask() { Backend().Click(*form->Button4); }
  void LastTask() { Backend().Click(*form->Button1); }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const gui::ShownMessage& message : Backend().Messages()) texts.push_back(message.text);
    return texts;
  }

  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
  gui::MemoryApplication app;
  TForm1* form = nullptr;
};
