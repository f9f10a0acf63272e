// Components without behaviour, by which scene editors and sequencers mark their objects.
#pragma once

#include "engine/component.hpp"

namespace velzar {

namespace GUtilsEditor {

class Node : public Component {
    VELZAR_FIELDS(Node, (Component), (), ())
};

class Schema : public Component {
    VELZAR_FIELDS(Schema, (Component), (), ())
};

}  // namespace GUtilsEditor

namespace GUtilsAnim {

class EditorNode : public GUtilsEditor::Node {
    VELZAR_FIELDS(EditorNode, (GUtilsEditor::Node), (), ())
};

class EditorSchema : public GUtilsEditor::Schema {
    VELZAR_FIELDS(EditorSchema, (GUtilsEditor::Schema), (), ())
};

}  // namespace GUtilsAnim

namespace GUtilsSequencer {

/// How urgently and how often something asks to be run.
struct VirtuaBehaviour {
    int priority = 0;
    int minFps = 1;
    int medFps = 15;
    int maxFps = 15;

    VELZAR_FIELDS(VirtuaBehaviour, (), (priority, minFps, medFps, maxFps), ())
};

class Behaviour : public Component, public VirtuaBehaviour {
    VELZAR_FIELDS(Behaviour, (Component, VirtuaBehaviour), (), ())
};

}  // namespace GUtilsSequencer

class AnimNode final : public GUtilsAnim::EditorNode {
    VELZAR_FIELDS(AnimNode, (GUtilsAnim::EditorNode), (), ())
};

class AnimSchema final : public GUtilsAnim::EditorSchema {
    VELZAR_FIELDS(AnimSchema, (GUtilsAnim::EditorSchema), (), ())
};

class SequenceBehaviour final : public GUtilsSequencer::Behaviour {
    VELZAR_FIELDS(SequenceBehaviour, (GUtilsSequencer::Behaviour), (), ())
};

}  // namespace velzar
