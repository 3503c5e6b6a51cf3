/*
 * Draws the GUI's last picture with OpenGL, uploading vertices and indices afresh for each command
 * list. The GL objects are made when there is first something to draw, so a GL context must be
 * current in `Draw`, and again when they are destroyed. `Draw` leaves blending on and face culling
 * off, but switches the scissor test off again.
 */
#include "engine/gui/gui_renderer.h"

#include <span>

#include "engine/gui/gui_context.h"
#include "engine/render/gl.h"

namespace brawn {
namespace {

Bitmap FontPicture() {
    Bitmap picture;
    unsigned char* pixels = nullptr;
    Gui::Fonts().GetTexDataAsRGBA32(&pixels, &picture.width, &picture.height);
    // The pixels belong to the atlas, so they are copied, at four bytes each.
    picture.pixels.assign(pixels, pixels + picture.width * picture.height * 4);
    return picture;
}

}  // namespace

struct GuiRenderer::Resources {
    Resources() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // The vertex array remembers this binding, which is why `Draw` binds only the vertex
        // buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        const auto describe = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            // Takes its data from the vertex buffer bound above. Types other than float are
            // normalised, so a colour byte of 255 reaches the shader as 1.0.
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(ImDrawVert),
                                  reinterpret_cast<void*>(offset));
        };
        describe(0, 2, GL_FLOAT, offsetof(ImDrawVert, pos));
        describe(1, 2, GL_FLOAT, offsetof(ImDrawVert, uv));
        describe(2, 4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col));
    }
    ~Resources() {
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &vertexArray);
    }

    gl::Program program{"gui"};
    gl::Texture font{FontPicture()};
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
};

GuiRenderer::GuiRenderer() = default;

GuiRenderer::~GuiRenderer() = default;

void GuiRenderer::Draw() {
    const ImDrawData* picture = Gui::Picture();
    if (!picture) return;
    if (!resources_) resources_ = std::make_unique<Resources>();
    resources_->program.Use();
    resources_->program.Set("screenSize", Vec2{picture->DisplaySize.x, picture->DisplaySize.y});
    resources_->font.Bind();
    glBindVertexArray(resources_->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, resources_->buffers[0]);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Adds the source colour as it is, so the shader's output must already be multiplied by its
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    for (const ImDrawList* list : std::span(picture->CmdLists, picture->CmdListsCount)) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const auto [left, top, right, bottom] = command.ClipRect;
            // The scissor counts from the bottom and the clip rectangle from the top: at a height
            // of 1920, a clip from 300 to 420 starts at 1500.
            glScissor(int(left), int(picture->DisplaySize.y - bottom), int(right - left), int(bottom - top));
            // ImGui may be built with 16 or 32 bit indices. Its offset counts indices, while GL
            // wants bytes.
            glDrawElements(GL_TRIANGLES, GLsizei(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)));
            ++gl::FrameStatistics().draws;
            gl::FrameStatistics().triangles += int(command.ElemCount / 3);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace brawn
