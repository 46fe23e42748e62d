// Makes the function through which a watcher tells the browser something. The console is the one way out
// that keeps its order with the page's requests for new windows.
function (token) {
    return (kind, details) => console.info(token + JSON.stringify({ ...details, kind }));
}
