// Reads glTF into our axes: x is mirrored, which also reverses every triangle, and v is flipped.

#include <algorithm>
#include <cstring>
#include <numeric>

#include <fmt/core.h>
#include <stb_image.h>
#include <tiny_gltf.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/picture_file.hpp"
#include "engine/utf.hpp"

namespace velzar {
namespace {

Vec3 mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
Quat mirrored(Quat q) {
    // Mirroring x reverses turns about y and z and leaves those about x alone: a quarter turn
    // about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
    return quatXYZW(q.x, -q.y, -q.z, q.w);
}

// Encodes linear light with the sRGB curve, so 0.5 becomes about 0.735. Alpha is not light and
// passes unchanged.
Color displayColor(Vec4 linear) {
    const auto encode = [](float c) { return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

/// Missing elements stay as in `fallback`.
Vec4 toVector(const std::vector<double>& numbers, Vec4 fallback, std::size_t first = 0) {
    // `first` lets one column be taken out of a longer list: 4 reads numbers 4 to 7. An empty list
    // gives `fallback` whole.
    for (int i = 0; i < 4 && first + i < numbers.size(); ++i) fallback[i] = static_cast<float>(numbers[first + i]);
    return fallback;
}

template <class T>
double readNumber(const unsigned char* bytes, bool normalize) {
    T value;
    // Copied instead of cast, because the bytes need not be aligned for `T`. A normalized unsigned
    // byte of 255 gives 1, and 51 gives 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return normalize ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double readNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readNumber<std::uint32_t>(bytes, false);
        default: throw std::out_of_range("unknown type of number");
    }
}

// Position, rotation and scale come from their own lists, or from the matrix when there is one,
// which then replaces all three. Mirroring comes last, once, whichever source was used.
void setPose(ModelNode& node, const tinygltf::Node& source) {
    Vec3 position(toVector(source.translation, Vec4(0)));
    const Vec4 turn = toVector(source.rotation, {0, 0, 0, 1});
    Quat rotation = quatXYZW(turn.x, turn.y, turn.z, turn.w);
    node.scale = Vec3(toVector(source.scale, Vec4(1)));
    if (!source.matrix.empty()) {
        // The 16 numbers are stored column by column: columns 0 to 2 are the scaled axes and
        // column 3 the translation.
        const auto column = [&](std::size_t i) { return Vec3(toVector(source.matrix, Vec4(0), 4 * i)); };
        position = column(3);
        rotation = lookRotation(column(2), column(1));
        // A rotation cannot hold a reflection, so x is measured with its sign along the rotated
        // right axis: a reflected matrix gives a negative x scale.
        node.scale = {dot(column(0), rotation * axisRight), length(column(1)), length(column(2))};
    }
    // The scale needs no mirroring, since it acts along the node's own axes and a flip of x there
    // and back cancels out.
    node.position = mirrored(position);
    node.rotation = mirrored(rotation);
}

/// The pictures that a model holds, by their number, read as the game reads its picture files.
struct EmbeddedPictures {
    const std::string& path;
    std::map<int, std::shared_ptr<Texture>> byImage;
};

/// A picture that cannot be drawn or held is left out with a word, and the model is read without it.
bool readEmbeddedPicture(tinygltf::Image* image, int index, std::string* error, std::string* /*warning*/, int /*width*/,
                         int /*height*/, const unsigned char* bytes, int size, void* pictures) {
    auto& embedded = *static_cast<EmbeddedPictures*>(pictures);
    // `convert` checks these two values before it uses the picture, so they must be set even
    // though the pixels go to `embedded` and not into `image`.
    image->component = 4;
    image->bits = 8;
    // Only 8 bits a channel are read, so a deeper picture is refused where a material uses it.
    if (stbi_is_16_bit_from_memory(bytes, size) != 0) {
        // Returning true lets the rest of the model load. The picture gets no entry in `byImage`,
        // and `convert` stops at the bits before it would look for one.
        image->bits = 16;
        return true;
    }
    std::shared_ptr<Texture> texture;
    // The inner catch puts a substitute in place of a picture that is too large. The outer one
    // also covers `leftOutPicture`, and turns the refusal into text for the loader, whose failure
    // `readModel` then reports.
    try {
        const std::string name = fmt::format("{}, image {}", embedded.path, index);
        try {
            texture = decodePicture(name, {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)});
        } catch (const PictureTooLarge& refusal) {
            Log::error(fmt::format("{}; it is left out", refusal.what()));
            texture = leftOutPicture(refusal);
        }
    } catch (const DataError& refusal) {
        *error += refusal.what();
        return false;
    }
    // The size is read before the move, which leaves `texture` empty.
    image->width = texture->width;
    image->height = texture->height;
    embedded.byImage[index] = std::move(texture);
    return true;
}

/// Anything that points outside the file throws `std::out_of_range`.
class GltfReader {
public:
    // The path, file, pictures and lookup are kept by reference and must outlive the reader.
    // `meshes_` and `visited_` get one element for each mesh and node of the file, so the file's
    // numbers index them directly.
    GltfReader(const std::string& path, const tinygltf::Model& file, const EmbeddedPictures& pictures,
               const MaterialLookup& lookUp)
        : path_(path),
          file_(file),
          pictures_(pictures),
          lookUp_(lookUp),
          meshes_(file.meshes.size()),
          visited_(file.nodes.size()) {}

    Model read() {
        Model model;
        // `defaultScene` is -1 when the file names none, and the first scene is taken then. A file
        // with no scenes fails at `at`.
        for (const int index : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) {
            model.root.children.push_back(readNode(index));
        }
        return model;
    }

private:
    // Walks depth first, so a node is complete with its children when it is returned.
    ModelNode readNode(int index) {
        // `at` also refuses a negative number, which turns into a huge index, and so guards the
        // unchecked uses of `visited_` below.
        const tinygltf::Node& source = file_.nodes.at(index);
        // Stops a cycle from recursing without end, and also refuses a node with two parents: if 1
        // and 2 both list 3, the second visit throws.
        if (visited_[index]) throw std::out_of_range("the nodes do not form a tree");
        visited_[index] = true;

        ModelNode node{.name = source.name};
        setPose(node, source);
        if (source.mesh >= 0) {
            node.mesh = mesh(source.mesh, source.name);
            // `mesh` has already checked the number. One material is added for each primitive, in
            // the order in which `appendPrimitive` adds submeshes, so the two lists match by
            // position.
            for (const auto& primitive : file_.meshes[source.mesh].primitives) {
                node.materials.push_back(material(primitive.material));
            }
        }
        for (const int child : source.children) node.children.push_back(readNode(child));
        return node;
    }

    // Nodes that use the same mesh share one object, built at the first use and named after that
    // first node.
    std::shared_ptr<Mesh> mesh(int index, const std::string& nodeName) {
        std::shared_ptr<Mesh>& result = meshes_.at(index);
        if (result) return result;
        result = std::make_shared<Mesh>();
        result->name = path_ + "#" + nodeName;
        for (const auto& primitive : file_.meshes[index].primitives) appendPrimitive(*result, primitive);
        // The counts differ as soon as one primitive came without normals; the normals of the
        // whole mesh are then calculated anew, since the list no longer lines up with the
        // vertices.
        if (result->normals.size() != result->vertices.size()) result->recalculateNormals();
        // Fills up for primitives after the last one with uvs. With 4, 3 and 5 vertices and uvs
        // only in the second, `appendPrimitive` pads to 4 and adds 3, and this extends 7 to 12.
        // Colours are treated alike, with white as the filler.
        if (!result->uvs.empty()) result->uvs.resize(result->vertices.size());
        if (!result->colors.empty()) result->colors.resize(result->vertices.size(), white);
        result->recalculateBounds();
        return result;
    }

    // Joins the primitive to the mesh as a submesh of its own. `first` has to be taken before the
    // vertices are added: it is both the length to pad older attributes to and the shift for the
    // new indices.
    void appendPrimitive(Mesh& target, const tinygltf::Primitive& primitive) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::out_of_range("only triangles can be read");
        const std::size_t first = target.vertices.size();
        for (const Vec4& v : attribute(primitive, "POSITION")) target.vertices.push_back(mirrored(Vec3(v)));
        for (const Vec4& v : attribute(primitive, "NORMAL")) target.normals.push_back(mirrored(Vec3(v)));
        if (const auto uvs = attribute(primitive, "TEXCOORD_0"); !uvs.empty()) {
            target.uvs.resize(first);
            for (const Vec4& v : uvs) target.uvs.emplace_back(v.x, 1 - v.y);
        }
        if (const auto colors = attribute(primitive, "COLOR_0"); !colors.empty()) {
            target.colors.resize(first, white);
            for (const Vec4& v : colors) target.colors.push_back(toColor32(displayColor(v)));
        }

        // Indices count from the primitive's own first vertex, so they are checked against its own
        // vertices before the shift: with `first` at 4, index 2 becomes 6.
        std::vector<int> indices = cornerIndices(primitive, static_cast<int>(target.vertices.size() - first));
        for (int& index : indices) index += static_cast<int>(first);
        // Mirroring turns each triangle inside out; swapping two corners, (0, 1, 2) to (0, 2, 1),
        // makes it face outwards again.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        target.submeshes.push_back({std::move(indices)});
    }

    std::vector<int> cornerIndices(const tinygltf::Primitive& primitive, int vertexCount) const {
        std::vector<int> indices;
        // Without indices the vertices are corners in their stored order: 0, 1, 2 and so on.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        for (const Vec4& element : elements(primitive.indices)) {
            indices.push_back(toInt(element.x));
            if (indices.back() < 0 || indices.back() >= vertexCount)
                throw std::out_of_range("an index names no vertex");
        }
        return indices;
    }

    std::vector<Vec4> attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        // An absent attribute gives an empty list, which the callers take as "not there"; an
        // absent POSITION thus adds no vertices.
        return found == primitive.attributes.end() ? std::vector<Vec4>() : elements(found->second);
    }

    /// Padded with (0, 0, 0, 1).
    std::vector<Vec4> elements(int accessorIndex) const {
        const tinygltf::Accessor& accessor = file_.accessors.at(accessorIndex);
        // An accessor without a buffer view has -1 here, which `at` refuses.
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = file_.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        // Elements of more than four parts, such as matrices, are read only as far as a `Vec4`
        // reaches.
        const int parts = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
        const int partSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // Each number is held against the buffer's size before the two offsets are added, so their
        // sum cannot wrap, and before `count` elements are allocated: a tiny file cannot ask for
        // billions.
        if (stride <= 0 || parts <= 0 ||
            std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size()) {
            throw std::out_of_range("an array is malformed");
        }

        std::vector<Vec4> result(accessor.count, Vec4(0, 0, 0, 1));
        std::size_t at = view.byteOffset + accessor.byteOffset;
        for (Vec4& element : result) {
            // Only the element's own bytes have to be there, not a full stride: with 12-byte
            // positions 32 bytes apart, two elements need 44 bytes, not 64.
            if (at + static_cast<std::size_t>(parts) * partSize > bytes.size())
                throw std::out_of_range("an array is cut short");
            for (int i = 0; i < parts; ++i) {
                element[i] =
                    static_cast<float>(readNumber(&bytes[at + static_cast<std::size_t>(i) * partSize], accessor));
            }
            at += stride;
        }
        return result;
    }

    // Kept by number, with -1 as the key of the one plain material shared by primitives that name
    // none. A material that `lookUp_` finds by name goes before the file's own description, which
    // is converted only when nothing was found.
    std::shared_ptr<Material> material(int index) {
        std::shared_ptr<Material>& result = materials_[index];
        if (!result && index >= 0) result = lookUp_(file_.materials.at(index).name);
        // The unchecked access is covered by `at` in the line above, which has run for any number
        // from 0 up.
        if (!result) result = index < 0 ? std::make_shared<Material>() : convert(file_.materials[index]);
        return result;
    }

    std::shared_ptr<Material> convert(const tinygltf::Material& source) const {
        auto result = std::make_shared<Material>();
        result->name = source.name;
        result->doubleSided = source.doubleSided;
        result->blend = source.alphaMode == "BLEND"  ? Blend::alpha
                        : source.alphaMode == "MASK" ? Blend::cutout
                                                     : Blend::opaque;
        // The factor is linear, as glTF has it, and becomes opaque white when the list is empty.
        result->setColor(displayColor(toVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))));
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            const int picture = file_.textures.at(texture).source;
            const tinygltf::Image& image = file_.images.at(picture);
            if (image.bits != 8 || image.component != 4)
                throw std::out_of_range("a picture is not embedded with 8 bits");
            result->setTexture(Material::mainTexture, pictures_.byImage.at(picture));
        }
        return result;
    }

    static constexpr Color32 white = toColor32(Colors::white);

    const std::string& path_;
    const tinygltf::Model& file_;
    const EmbeddedPictures& pictures_;
    const MaterialLookup& lookUp_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    // A map and not a vector, because -1 is a key too.
    std::map<int, std::shared_ptr<Material>> materials_;
    std::vector<bool> visited_;
};

}  // namespace

// The loader parses the file and calls `readEmbeddedPicture` for its pictures, and only then does
// `GltfReader` walk the nodes. `std::out_of_range` is the one signal for a malformed file, whether
// thrown by name or by an `at`, and becomes a `DataError` here; other exceptions pass through.
Model readModel(const std::string& path, std::string_view bytes, const MaterialLookup& lookUp) {
    try {
        tinygltf::Model file;
        std::string error;
        std::string warning;
        EmbeddedPictures pictures{.path = path};
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(readEmbeddedPicture, &pictures);
        if (!loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            // Only the first line of the loader's text is kept; without a line break `find` gives
            // `npos` and the whole text stays.
            throw std::out_of_range(error.substr(0, error.find('\n')));
        }
        return GltfReader(path, file, pictures, lookUp).read();
    } catch (const std::out_of_range& error) {
        throw DataError(path + ": not a readable model (" + printable(error.what()) + ")");
    }
}

}  // namespace velzar
