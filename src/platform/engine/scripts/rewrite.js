// Replaces the document's content by a text that comes as bytes.
function (base64, charset) {
    const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
    const text = new TextDecoder(charset).decode(bytes);
    if (document.contentType === "text/html") {
        document.open();
        document.write(text);
        document.close();
    } else {
        document.querySelector("body > pre")?.replaceChildren(text);
    }
}
