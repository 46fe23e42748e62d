<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutBoxDlg</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Copyright © %1. All rights reserved.</source>
        <translation>版权所有 © %1。保留所有权利。</translation>
    </message>
    <message>
        <source>The user interface is built on Qt %1 (https://www.qt.io). Pages are shown by Qt WebEngine, which is based on Chromium.

The assistant speaks with eSpeak NG. Other programs are found through GLib, sounds are played with libcanberra, the history is kept with SQLite, and the program&apos;s own requests are made with libcurl. Each belongs to its authors, and is used under its own licence.

Warning: this program is protected by law and by international treaties.</source>
        <translation>用户界面基于 Qt %1 (https://www.qt.io) 构建。网页由基于 Chromium 的 Qt WebEngine 显示。

助手使用 eSpeak NG 发音。其他程序通过 GLib 查找，声音由 libcanberra 播放，历史记录由 SQLite 保存，程序自身的请求由 libcurl 发出。它们各自归其作者所有，并依各自的许可证使用。

警告：本程序受法律和国际条约保护。</translation>
    </message>
    <message>
        <source>Engine version:</source>
        <translation>引擎版本：</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>技术支持：</translation>
    </message>
    <message>
        <source>Chinese texts:</source>
        <translation>中文翻译：</translation>
    </message>
    <message>
        <source>Released date:</source>
        <translation>发布日期：</translation>
    </message>
</context>
<context>
    <name>CAddFavoriteDlg</name>
    <message>
        <source>Add Favorite</source>
        <translation>添加收藏</translation>
    </message>
    <message>
        <source>New &amp;Folder...</source>
        <translation>新建文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>Create &amp;in:</source>
        <translation>创建到(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>The favorite cannot be written to %1.</source>
        <translation>无法将收藏写入 %1。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Folder &amp;name:</source>
        <translation>文件夹名称(&amp;N)：</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>CAgentClient</name>
    <message>
        <source>Where is your character files?</source>
        <translation>您的角色文件在哪里？</translation>
    </message>
    <message>
        <source>Agent Characters</source>
        <translation>助手角色</translation>
    </message>
</context>
<context>
    <name>CAnalyzeBar</name>
    <message>
        <source>Analyze Bar</source>
        <translation>分析栏</translation>
    </message>
</context>
<context>
    <name>CAnalyzeTree</name>
    <message>
        <source>Open in a &amp;New Tab</source>
        <translation>在新标签中打开(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open in the Current Tab</source>
        <translation>在当前标签中打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CBrowserApp</name>
    <message>
        <source>The folder %1 is in use, or cannot be written.</source>
        <translation>文件夹 %1 正在使用或无法写入。</translation>
    </message>
    <message>
        <source>Addresses that other programs open with Wayfarer cannot reach this window: %1</source>
        <translation>其他程序用 Wayfarer 打开的地址无法到达此窗口：%1</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been moved to %2, and the program starts with the default settings.</source>
        <translation>设置文件 %1 已损坏。它已被移至 %2，程序将以默认设置启动。</translation>
    </message>
    <message>
        <source>The settings cannot be kept in %1: %2
What is changed in this run is lost when the program closes.</source>
        <translation>无法在 %1 中保存设置：%2
本次运行中更改的设置将在程序关闭时丢失。</translation>
    </message>
    <message>
        <source>Wayfarer Browser is running, but its window does not answer. Nothing was handed to it: try again once it answers, or end it.</source>
        <translation>Wayfarer Browser 正在运行，但其窗口没有响应。没有交给它任何内容：请在它响应后再试，或结束它。</translation>
    </message>
</context>
<context>
    <name>CBrowserControl</name>
    <message>
        <source>This page has stopped working. Refresh it to try again.</source>
        <translation>此页面已停止工作。请刷新重试。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.</source>
        <translation>“%1”不是有效的地址。</translation>
    </message>
    <message>
        <source>You are working offline. Go online in the File menu, and refresh this page.</source>
        <translation>当前处于脱机状态。请在“文件”菜单中恢复联机，然后刷新此页。</translation>
    </message>
    <message>
        <source>This browser cannot open addresses that begin with &quot;%1:&quot;.</source>
        <translation>本浏览器无法打开以“%1:”开头的地址。</translation>
    </message>
</context>
<context>
    <name>CCleanDlg</name>
    <message>
        <source>Typed a&amp;ddresses</source>
        <translation>输入过的地址(&amp;D)</translation>
    </message>
    <message>
        <source>Cach&amp;e</source>
        <translation>缓存(&amp;E)</translation>
    </message>
    <message>
        <source>F&amp;ile search history</source>
        <translation>文件搜索记录(&amp;I)</translation>
    </message>
    <message>
        <source>Co&amp;mputer search history</source>
        <translation>计算机搜索记录(&amp;M)</translation>
    </message>
    <message>
        <source>Auto-complete &amp;passwords</source>
        <translation>自动完成的密码(&amp;P)</translation>
    </message>
    <message>
        <source>Auto-complete &amp;form data</source>
        <translation>自动完成的表单数据(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>历史记录(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Recent documents</source>
        <translation>最近的文档(&amp;R)</translation>
    </message>
    <message>
        <source>Recycle &amp;bin</source>
        <translation>回收站(&amp;B)</translation>
    </message>
    <message>
        <source>R&amp;un history</source>
        <translation>运行记录(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Search box</source>
        <translation>搜索框(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Temporary files</source>
        <translation>临时文件(&amp;T)</translation>
    </message>
    <message>
        <source>Select &amp;all / none</source>
        <translation>全选/全不选(&amp;A)</translation>
    </message>
    <message>
        <source>Do &amp;not ask again, and clean nothing at later exits</source>
        <translation>不再询问，以后退出时也不清除(&amp;N)</translation>
    </message>
    <message>
        <source>Clear the Traces of Browsing?</source>
        <translation>是否清除上网痕迹？</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Coo&amp;kies and site data</source>
        <translation>Cookie 和网站数据(&amp;K)</translation>
    </message>
</context>
<context>
    <name>CCloneProgressDlg</name>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>Saving:</source>
        <translation>正在保存：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……以及另外 %1 个</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>以下文件未能保存：
%1</translation>
    </message>
    <message>
        <source>no answer came, or the transfer broke off</source>
        <translation>服务器没有应答，或传输中断</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>服务器返回 %1</translation>
    </message>
    <message>
        <source>it is not a picture, or the file could not be written</source>
        <translation>它不是图片，或文件无法写入</translation>
    </message>
    <message>
        <source>the page could not be fetched, or the file could not be written</source>
        <translation>无法获取该页面，或文件无法写入</translation>
    </message>
</context>
<context>
    <name>CCommandPicker</name>
    <message>
        <source>(Separator)</source>
        <translation>(分隔符)</translation>
    </message>
    <message>
        <source>Cate&amp;gory:</source>
        <translation>类别(&amp;G)：</translation>
    </message>
</context>
<context>
    <name>CCommandTable</name>
    <message>
        <source>&amp;New Page</source>
        <translation>新建页面(&amp;N)</translation>
    </message>
    <message>
        <source>Open a blank page</source>
        <translation>打开一个空白页</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <source>Open the home page in a new tab</source>
        <translation>在新标签中打开主页</translation>
    </message>
    <message>
        <source>C&amp;urrent Page</source>
        <translation>当前页面(&amp;U)</translation>
    </message>
    <message>
        <source>Open the current page once more</source>
        <translation>再次打开当前页面</translation>
    </message>
    <message>
        <source>Address on the &amp;Clipboard</source>
        <translation>剪贴板中的地址(&amp;C)</translation>
    </message>
    <message>
        <source>Open the address that is on the clipboard</source>
        <translation>打开剪贴板中的地址</translation>
    </message>
    <message>
        <source>Open in the &amp;System Browser</source>
        <translation>在系统浏览器中打开(&amp;S)</translation>
    </message>
    <message>
        <source>Open the current page in the desktop&apos;s browser</source>
        <translation>用桌面的浏览器打开当前页面</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an address or a file</source>
        <translation>打开地址或文件</translation>
    </message>
    <message>
        <source>Open &amp;Files...</source>
        <translation>打开文件(&amp;F)...</translation>
    </message>
    <message>
        <source>Open one or more files of this computer</source>
        <translation>打开本机上的一个或多个文件</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the current page</source>
        <translation>关闭当前页面</translation>
    </message>
    <message>
        <source>Close &amp;All Pages</source>
        <translation>关闭所有页面(&amp;A)</translation>
    </message>
    <message>
        <source>Close every page that is not locked</source>
        <translation>关闭所有未锁定的页面</translation>
    </message>
    <message>
        <source>Close O&amp;ther Pages</source>
        <translation>关闭其他页面(&amp;T)</translation>
    </message>
    <message>
        <source>Close every page but the current one</source>
        <translation>关闭当前页面以外的所有页面</translation>
    </message>
    <message>
        <source>Close &amp;Failed Pages</source>
        <translation>关闭出错的页面(&amp;F)</translation>
    </message>
    <message>
        <source>Close the pages that could not be loaded</source>
        <translation>关闭未能载入的页面</translation>
    </message>
    <message>
        <source>&amp;Undo Close</source>
        <translation>撤销关闭(&amp;U)</translation>
    </message>
    <message>
        <source>Reopen the page that was closed last</source>
        <translation>重新打开最后关闭的页面</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Save the current page</source>
        <translation>保存当前页面</translation>
    </message>
    <message>
        <source>Save as &amp;HTML...</source>
        <translation>另存为 HTML(&amp;H)...</translation>
    </message>
    <message>
        <source>Save the current page as an HTML file</source>
        <translation>将当前页面保存为 HTML 文件</translation>
    </message>
    <message>
        <source>Save a Cop&amp;y...</source>
        <translation>保存副本(&amp;Y)...</translation>
    </message>
    <message>
        <source>Save a copy of the current page</source>
        <translation>保存当前页面的副本</translation>
    </message>
    <message>
        <source>Save A&amp;ll Pages...</source>
        <translation>保存所有页面(&amp;L)...</translation>
    </message>
    <message>
        <source>Save the open pages into a folder</source>
        <translation>将打开的页面保存到文件夹</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>页面设置(&amp;U)...</translation>
    </message>
    <message>
        <source>Choose the paper and the margins</source>
        <translation>选择纸张和页边距</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print the current page</source>
        <translation>打印当前页面</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <source>Show the page as it would be printed</source>
        <translation>显示页面的打印效果</translation>
    </message>
    <message>
        <source>&amp;Page by E-mail...</source>
        <translation>用邮件发送页面(&amp;P)...</translation>
    </message>
    <message>
        <source>Mail the current page as an attachment</source>
        <translation>将当前页面作为附件发送</translation>
    </message>
    <message>
        <source>&amp;Link by E-mail...</source>
        <translation>用邮件发送链接(&amp;L)...</translation>
    </message>
    <message>
        <source>Mail the address of the current page</source>
        <translation>发送当前页面的地址</translation>
    </message>
    <message>
        <source>&amp;Shortcut to Desktop</source>
        <translation>桌面快捷方式(&amp;S)</translation>
    </message>
    <message>
        <source>Put a shortcut to the current page on the desktop</source>
        <translation>在桌面上创建当前页面的快捷方式</translation>
    </message>
    <message>
        <source>Propert&amp;ies...</source>
        <translation>属性(&amp;I)...</translation>
    </message>
    <message>
        <source>Show facts about the current page</source>
        <translation>显示当前页面的信息</translation>
    </message>
    <message>
        <source>&amp;Work Offline</source>
        <translation>脱机工作(&amp;W)</translation>
    </message>
    <message>
        <source>Stop or allow all use of the network</source>
        <translation>停止或允许使用网络</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Close the browser</source>
        <translation>关闭浏览器</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>撤销上一次更改</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the change that was undone</source>
        <translation>恢复已撤销的更改</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard</source>
        <translation>将所选内容移到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>将所选内容复制到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Insert what is on the clipboard</source>
        <translation>插入剪贴板中的内容</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select everything</source>
        <translation>选择全部内容</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find a text in the current page</source>
        <translation>在当前页面中查找文字</translation>
    </message>
    <message>
        <source>&amp;Design Mode</source>
        <translation>设计模式(&amp;D)</translation>
    </message>
    <message>
        <source>Edit the current page in place</source>
        <translation>直接编辑当前页面</translation>
    </message>
    <message>
        <source>Edit Coo&amp;kie...</source>
        <translation>编辑 Cookie(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit the cookies of the current page</source>
        <translation>编辑当前页面的 Cookie</translation>
    </message>
    <message>
        <source>&amp;Standard Toolbar</source>
        <translation>标准工具栏(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the standard toolbar</source>
        <translation>显示或隐藏标准工具栏</translation>
    </message>
    <message>
        <source>S&amp;earch Bar</source>
        <translation>搜索栏(&amp;E)</translation>
    </message>
    <message>
        <source>Show or hide the search bar</source>
        <translation>显示或隐藏搜索栏</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>状态栏(&amp;B)</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
        <source>Show &amp;Text Labels</source>
        <translation>显示文字标签(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the texts of the standard toolbar&apos;s buttons</source>
        <translation>显示或隐藏标准工具栏按钮的文字</translation>
    </message>
    <message>
        <source>&amp;Lock the Toolbars</source>
        <translation>锁定工具栏(&amp;L)</translation>
    </message>
    <message>
        <source>Keep the toolbars from being moved</source>
        <translation>防止工具栏被移动</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>自定义(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the toolbars, the keys and the user tools</source>
        <translation>更改工具栏、快捷键和用户工具</translation>
    </message>
    <message>
        <source>&amp;Side Bar</source>
        <translation>侧边栏(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the side bar</source>
        <translation>显示或隐藏侧边栏</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>收藏夹(&amp;F)</translation>
    </message>
    <message>
        <source>Show or hide the favorites in the side bar</source>
        <translation>在侧边栏中显示或隐藏收藏夹</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>历史记录(&amp;H)</translation>
    </message>
    <message>
        <source>Show or hide the history in the side bar</source>
        <translation>在侧边栏中显示或隐藏历史记录</translation>
    </message>
    <message>
        <source>E&amp;ditor</source>
        <translation>编辑器(&amp;D)</translation>
    </message>
    <message>
        <source>Show or hide the notes editor</source>
        <translation>显示或隐藏便笺编辑器</translation>
    </message>
    <message>
        <source>Tabs at the Botto&amp;m</source>
        <translation>标签置于底部(&amp;M)</translation>
    </message>
    <message>
        <source>Put the tabs below or above the pages</source>
        <translation>将标签放在页面的下方或上方</translation>
    </message>
    <message>
        <source>&amp;Flat</source>
        <translation>平面(&amp;F)</translation>
    </message>
    <message>
        <source>Use the flat look</source>
        <translation>使用平面外观</translation>
    </message>
    <message>
        <source>&amp;Pink</source>
        <translation>粉红(&amp;P)</translation>
    </message>
    <message>
        <source>Use the pink look</source>
        <translation>使用粉红外观</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>经典(&amp;C)</translation>
    </message>
    <message>
        <source>Use the classic, bevelled look</source>
        <translation>使用经典的立体外观</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <translation>最大(&amp;G)</translation>
    </message>
    <message>
        <source>Show the page at the largest size</source>
        <translation>以最大尺寸显示页面</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>较大(&amp;L)</translation>
    </message>
    <message>
        <source>Show the page larger</source>
        <translation>以较大尺寸显示页面</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中(&amp;M)</translation>
    </message>
    <message>
        <source>Show the page at its usual size</source>
        <translation>以正常尺寸显示页面</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>较小(&amp;S)</translation>
    </message>
    <message>
        <source>Show the page smaller</source>
        <translation>以较小尺寸显示页面</translation>
    </message>
    <message>
        <source>Sm&amp;allest</source>
        <translation>最小(&amp;A)</translation>
    </message>
    <message>
        <source>Show the page at the smallest size</source>
        <translation>以最小尺寸显示页面</translation>
    </message>
    <message>
        <source>Sour&amp;ce</source>
        <translation>源文件(&amp;C)</translation>
    </message>
    <message>
        <source>Show the page&apos;s source in the text editor</source>
        <translation>在文本编辑器中显示页面的源文件</translation>
    </message>
    <message>
        <source>Page Te&amp;xt</source>
        <translation>页面文字(&amp;X)</translation>
    </message>
    <message>
        <source>Show the page&apos;s text in the text editor</source>
        <translation>在文本编辑器中显示页面的文字</translation>
    </message>
    <message>
        <source>&amp;Automatic Scrolling</source>
        <translation>自动滚屏(&amp;A)</translation>
    </message>
    <message>
        <source>Start or stop scrolling the page by itself</source>
        <translation>开始或停止自动滚动页面</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全屏(&amp;U)</translation>
    </message>
    <message>
        <source>Give the whole screen to the page</source>
        <translation>用整个屏幕显示页面</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>向上(&amp;U)</translation>
    </message>
    <message>
        <source>Go to the folder above the current address</source>
        <translation>转到当前地址的上一级文件夹</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>转到主页</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Stop loading the current page</source>
        <translation>停止载入当前页面</translation>
    </message>
    <message>
        <source>Stop &amp;All</source>
        <translation>全部停止(&amp;A)</translation>
    </message>
    <message>
        <source>Stop loading every page</source>
        <translation>停止载入所有页面</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>Load the current page again</source>
        <translation>重新载入当前页面</translation>
    </message>
    <message>
        <source>Refresh A&amp;ll</source>
        <translation>全部刷新(&amp;L)</translation>
    </message>
    <message>
        <source>Load every page again</source>
        <translation>重新载入所有页面</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>上一个标签(&amp;P)</translation>
    </message>
    <message>
        <source>Show the page to the left</source>
        <translation>显示左边的页面</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>下一个标签(&amp;N)</translation>
    </message>
    <message>
        <source>Show the page to the right</source>
        <translation>显示右边的页面</translation>
    </message>
    <message>
        <source>&amp;Select the Address</source>
        <translation>选中地址(&amp;S)</translation>
    </message>
    <message>
        <source>Put the cursor into the address box</source>
        <translation>将光标移到地址栏</translation>
    </message>
    <message>
        <source>Select to the &amp;Left</source>
        <translation>向左选择(&amp;L)</translation>
    </message>
    <message>
        <source>Select from the previous dot or slash of the address</source>
        <translation>从地址中的上一个点或斜杠开始选择</translation>
    </message>
    <message>
        <source>Select to the &amp;Right</source>
        <translation>向右选择(&amp;R)</translation>
    </message>
    <message>
        <source>Select up to the next dot or slash of the address</source>
        <translation>选择到地址中的下一个点或斜杠</translation>
    </message>
    <message>
        <source>Go to the address in the address box</source>
        <translation>转到地址栏中的地址</translation>
    </message>
    <message>
        <source>Search Words</source>
        <translation>搜索词</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>输入要搜索的词</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>Search the web for the words in the search box</source>
        <translation>在网上搜索搜索框中的词</translation>
    </message>
    <message>
        <source>Search with &amp;All Engines</source>
        <translation>用所有引擎搜索(&amp;A)</translation>
    </message>
    <message>
        <source>Open one page of results for each search engine</source>
        <translation>为每个搜索引擎打开一页结果</translation>
    </message>
    <message>
        <source>C&amp;ustomize the Engines...</source>
        <translation>自定义搜索引擎(&amp;U)...</translation>
    </message>
    <message>
        <source>Edit the list of search engines</source>
        <translation>编辑搜索引擎列表</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Find the next place of the search word in this page</source>
        <translation>在本页中查找搜索词的下一处</translation>
    </message>
    <message>
        <source>&amp;Highlight</source>
        <translation>高亮(&amp;H)</translation>
    </message>
    <message>
        <source>Mark the search words in this page</source>
        <translation>在本页中标出搜索词</translation>
    </message>
    <message>
        <source>Edit the list of translation services</source>
        <translation>编辑翻译服务列表</translation>
    </message>
    <message>
        <source>&amp;Add to Favorites...</source>
        <translation>添加到收藏夹(&amp;A)...</translation>
    </message>
    <message>
        <source>Add the current page to the favorites</source>
        <translation>将当前页面添加到收藏夹</translation>
    </message>
    <message>
        <source>&amp;Organize Favorites...</source>
        <translation>整理收藏夹(&amp;O)...</translation>
    </message>
    <message>
        <source>Rename, move and delete favorites</source>
        <translation>重命名、移动和删除收藏</translation>
    </message>
    <message>
        <source>&amp;Import Favorites...</source>
        <translation>导入收藏夹(&amp;I)...</translation>
    </message>
    <message>
        <source>Read favorites from a bookmarks file</source>
        <translation>从书签文件读入收藏</translation>
    </message>
    <message>
        <source>&amp;Export Favorites...</source>
        <translation>导出收藏夹(&amp;E)...</translation>
    </message>
    <message>
        <source>Write the favorites to a bookmarks file</source>
        <translation>将收藏写入书签文件</translation>
    </message>
    <message>
        <source>Close this tab</source>
        <translation>关闭此标签</translation>
    </message>
    <message>
        <source>Close All Pages of This &amp;Domain</source>
        <translation>关闭此域名的所有页面(&amp;D)</translation>
    </message>
    <message>
        <source>Close every page of this tab&apos;s site</source>
        <translation>关闭此标签所在网站的所有页面</translation>
    </message>
    <message>
        <source>Close All &amp;but This Tab</source>
        <translation>关闭其他所有标签(&amp;B)</translation>
    </message>
    <message>
        <source>Close every other page</source>
        <translation>关闭其余所有页面</translation>
    </message>
    <message>
        <source>Load this tab&apos;s page again</source>
        <translation>重新载入此标签的页面</translation>
    </message>
    <message>
        <source>Stop loading this tab&apos;s page</source>
        <translation>停止载入此标签的页面</translation>
    </message>
    <message>
        <source>&amp;Lock This Tab</source>
        <translation>锁定此标签(&amp;L)</translation>
    </message>
    <message>
        <source>Keep this tab from being closed</source>
        <translation>防止此标签被关闭</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites...</source>
        <translation>添加到收藏夹(&amp;F)...</translation>
    </message>
    <message>
        <source>Add this tab&apos;s page to the favorites</source>
        <translation>将此标签的页面添加到收藏夹</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>Show facts about this tab&apos;s page</source>
        <translation>显示此标签页面的信息</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>Start the mail program</source>
        <translation>启动邮件程序</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>通讯簿(&amp;A)</translation>
    </message>
    <message>
        <source>Start the address book</source>
        <translation>启动通讯簿</translation>
    </message>
    <message>
        <source>Anal&amp;yze Page</source>
        <translation>分析页面(&amp;Y)</translation>
    </message>
    <message>
        <source>List the links, forms, scripts and pictures of the current page</source>
        <translation>列出当前页面的链接、表单、脚本和图片</translation>
    </message>
    <message>
        <source>Scan All &amp;Links</source>
        <translation>扫描所有链接(&amp;L)</translation>
    </message>
    <message>
        <source>Test the links of the current page, and mark the results in it</source>
        <translation>测试当前页面的链接，并在页面中标出结果</translation>
    </message>
    <message>
        <source>Cl&amp;one Page...</source>
        <translation>克隆页面(&amp;O)...</translation>
    </message>
    <message>
        <source>Save the current page and the pages that it links to</source>
        <translation>保存当前页面及其链接的页面</translation>
    </message>
    <message>
        <source>&amp;My IP</source>
        <translation>本机 IP(&amp;M)</translation>
    </message>
    <message>
        <source>Show the addresses of this computer</source>
        <translation>显示本机的地址</translation>
    </message>
    <message>
        <source>&amp;IP of the Page</source>
        <translation>页面的 IP(&amp;I)</translation>
    </message>
    <message>
        <source>Show the addresses of the page&apos;s server</source>
        <translation>显示页面所在服务器的地址</translation>
    </message>
    <message>
        <source>&amp;Ping...</source>
        <translation>Ping(&amp;P)...</translation>
    </message>
    <message>
        <source>Test whether the page&apos;s server answers</source>
        <translation>测试页面所在的服务器是否响应</translation>
    </message>
    <message>
        <source>&amp;Enable Proxy Server</source>
        <translation>启用代理服务器(&amp;E)</translation>
    </message>
    <message>
        <source>Switch the proxy on or off</source>
        <translation>打开或关闭代理</translation>
    </message>
    <message>
        <source>&amp;Rotate Proxies</source>
        <translation>轮换代理(&amp;R)</translation>
    </message>
    <message>
        <source>Take the proxies of the list in turn</source>
        <translation>轮流使用列表中的代理</translation>
    </message>
    <message>
        <source>&amp;Update the Proxy List</source>
        <translation>更新代理列表(&amp;U)</translation>
    </message>
    <message>
        <source>Download a fresh list of proxies</source>
        <translation>下载最新的代理列表</translation>
    </message>
    <message>
        <source>&amp;Check Anonymity</source>
        <translation>检查匿名性(&amp;C)</translation>
    </message>
    <message>
        <source>Show what web sites learn about this computer</source>
        <translation>显示网站能获知本机的哪些信息</translation>
    </message>
    <message>
        <source>&amp;Organize Proxies...</source>
        <translation>整理代理(&amp;O)...</translation>
    </message>
    <message>
        <source>Edit the proxy list and the proxy settings</source>
        <translation>编辑代理列表和代理设置</translation>
    </message>
    <message>
        <source>Make De&amp;fault Browser...</source>
        <translation>设为默认浏览器(&amp;F)...</translation>
    </message>
    <message>
        <source>Open web pages in this browser from now on</source>
        <translation>今后用本浏览器打开网页</translation>
    </message>
    <message>
        <source>H&amp;ide Window</source>
        <translation>隐藏窗口(&amp;I)</translation>
    </message>
    <message>
        <source>Hide the window until Ctrl+Q is pressed</source>
        <translation>隐藏窗口，直到再次按下 Ctrl+Q</translation>
    </message>
    <message>
        <source>Inte&amp;rnet Options...</source>
        <translation>Internet 选项(&amp;R)...</translation>
    </message>
    <message>
        <source>Set the home page, and see the stored browsing data</source>
        <translation>设置主页，并查看已存储的浏览数据</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>安全(&amp;S)...</translation>
    </message>
    <message>
        <source>Show how the current page is protected</source>
        <translation>显示当前页面的保护情况</translation>
    </message>
    <message>
        <source>Option&amp;s...</source>
        <translation>选项(&amp;S)...</translation>
    </message>
    <message>
        <source>Change the browser&apos;s settings</source>
        <translation>更改浏览器的设置</translation>
    </message>
    <message>
        <source>Clean &amp;All</source>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>Remove all traces of browsing</source>
        <translation>清除所有上网痕迹</translation>
    </message>
    <message>
        <source>&amp;Cache</source>
        <translation>缓存(&amp;C)</translation>
    </message>
    <message>
        <source>Delete the stored copies of pages and pictures</source>
        <translation>删除已存储的页面和图片副本</translation>
    </message>
    <message>
        <source>Forget the visited pages and the typed addresses</source>
        <translation>清除访问过的页面和输入过的地址</translation>
    </message>
    <message>
        <source>Typed A&amp;ddresses</source>
        <translation>输入过的地址(&amp;D)</translation>
    </message>
    <message>
        <source>Empty the list of the address box</source>
        <translation>清空地址栏的列表</translation>
    </message>
    <message>
        <source>Clear &amp;Search</source>
        <translation>清除搜索记录(&amp;S)</translation>
    </message>
    <message>
        <source>Empty the list of the search box</source>
        <translation>清空搜索框的列表</translation>
    </message>
    <message>
        <source>&amp;Temporary Files</source>
        <translation>临时文件(&amp;T)</translation>
    </message>
    <message>
        <source>Delete the browser&apos;s temporary files</source>
        <translation>删除浏览器的临时文件</translation>
    </message>
    <message>
        <source>Empty the desktop&apos;s trash</source>
        <translation>清空桌面的回收站</translation>
    </message>
    <message>
        <source>R&amp;ecent Documents</source>
        <translation>最近的文档(&amp;E)</translation>
    </message>
    <message>
        <source>Empty the desktop&apos;s list of recent documents</source>
        <translation>清空桌面的最近文档列表</translation>
    </message>
    <message>
        <source>R&amp;un History</source>
        <translation>运行记录(&amp;U)</translation>
    </message>
    <message>
        <source>Empty the desktop&apos;s list of commands that were run</source>
        <translation>清空桌面的已运行命令列表</translation>
    </message>
    <message>
        <source>File Search H&amp;istory</source>
        <translation>文件搜索记录(&amp;I)</translation>
    </message>
    <message>
        <source>Empty the desktop&apos;s list of file searches</source>
        <translation>清空桌面的文件搜索列表</translation>
    </message>
    <message>
        <source>Co&amp;mputer Search History</source>
        <translation>计算机搜索记录(&amp;M)</translation>
    </message>
    <message>
        <source>Empty the desktop&apos;s list of servers</source>
        <translation>清空桌面的服务器列表</translation>
    </message>
    <message>
        <source>Auto-complete &amp;Passwords</source>
        <translation>自动完成的密码(&amp;P)</translation>
    </message>
    <message>
        <source>Delete the stored auto-complete passwords</source>
        <translation>删除已存储的自动完成密码</translation>
    </message>
    <message>
        <source>Auto-complete &amp;Form Data</source>
        <translation>自动完成的表单数据(&amp;F)</translation>
    </message>
    <message>
        <source>Delete the stored form entries</source>
        <translation>删除已存储的表单内容</translation>
    </message>
    <message>
        <source>Load &amp;Sounds</source>
        <translation>载入声音(&amp;S)</translation>
    </message>
    <message>
        <source>Let pages play sounds</source>
        <translation>允许页面播放声音</translation>
    </message>
    <message>
        <source>Load &amp;Images</source>
        <translation>载入图片(&amp;I)</translation>
    </message>
    <message>
        <source>Let pages show pictures</source>
        <translation>允许页面显示图片</translation>
    </message>
    <message>
        <source>Disable S&amp;cripts</source>
        <translation>禁用脚本(&amp;C)</translation>
    </message>
    <message>
        <source>Keep pages from running scripts</source>
        <translation>禁止页面运行脚本</translation>
    </message>
    <message>
        <source>Disable &amp;Plug-ins</source>
        <translation>禁用插件(&amp;P)</translation>
    </message>
    <message>
        <source>Keep pages from running plug-ins</source>
        <translation>禁止页面运行插件</translation>
    </message>
    <message>
        <source>Disable &amp;Java</source>
        <translation>禁用 Java(&amp;J)</translation>
    </message>
    <message>
        <source>Keep pages from running Java</source>
        <translation>禁止页面运行 Java</translation>
    </message>
    <message>
        <source>Load &amp;Videos</source>
        <translation>载入视频(&amp;V)</translation>
    </message>
    <message>
        <source>Let pages play videos</source>
        <translation>允许页面播放视频</translation>
    </message>
    <message>
        <source>Load &amp;Animations</source>
        <translation>载入动画(&amp;A)</translation>
    </message>
    <message>
        <source>Let pictures move, from the next start on</source>
        <translation>允许图片播放动画，下次启动时生效</translation>
    </message>
    <message>
        <source>Block &amp;Pop-ups</source>
        <translation>拦截弹出窗口(&amp;P)</translation>
    </message>
    <message>
        <source>Refuse the windows that pages open unasked</source>
        <translation>拒绝页面擅自打开的窗口</translation>
    </message>
    <message>
        <source>&amp;Silence Script Errors</source>
        <translation>屏蔽脚本错误(&amp;S)</translation>
    </message>
    <message>
        <source>Report script errors in the status bar alone</source>
        <translation>仅在状态栏中报告脚本错误</translation>
    </message>
    <message>
        <source>Only A&amp;ddresses in the Status Bar</source>
        <translation>状态栏只显示地址(&amp;D)</translation>
    </message>
    <message>
        <source>Drop the status texts of pages unless they are addresses</source>
        <translation>不显示页面中地址以外的状态文字</translation>
    </message>
    <message>
        <source>&amp;Auto-complete</source>
        <translation>自动完成(&amp;A)</translation>
    </message>
    <message>
        <source>Suggest addresses while you type</source>
        <translation>输入时提示地址</translation>
    </message>
    <message>
        <source>Play So&amp;unds</source>
        <translation>播放音效(&amp;U)</translation>
    </message>
    <message>
        <source>Play a sound for clicks and keys</source>
        <translation>单击和按键时播放声音</translation>
    </message>
    <message>
        <source>&amp;Typed Addresses Open New Pages</source>
        <translation>输入的地址在新页面打开(&amp;T)</translation>
    </message>
    <message>
        <source>Open a typed address in a new tab</source>
        <translation>在新标签中打开输入的地址</translation>
    </message>
    <message>
        <source>New Pages in &amp;Front</source>
        <translation>新页面在前台显示(&amp;F)</translation>
    </message>
    <message>
        <source>Bring a new page to the front</source>
        <translation>将新页面切换到前台</translation>
    </message>
    <message>
        <source>New Pages Ne&amp;xt to the Current One</source>
        <translation>新页面紧邻当前页面(&amp;X)</translation>
    </message>
    <message>
        <source>Put a new tab after the current one, not at the end</source>
        <translation>将新标签放在当前标签之后，而不是末尾</translation>
    </message>
    <message>
        <source>&amp;Blank Page</source>
        <translation>空白页(&amp;B)</translation>
    </message>
    <message>
        <source>Start with a blank page</source>
        <translation>启动时打开空白页</translation>
    </message>
    <message>
        <source>Start with the home page</source>
        <translation>启动时打开主页</translation>
    </message>
    <message>
        <source>&amp;Pages of the Last Run</source>
        <translation>上次的页面(&amp;P)</translation>
    </message>
    <message>
        <source>Start with the pages that were open at the last exit</source>
        <translation>启动时打开上次退出时的页面</translation>
    </message>
    <message>
        <source>Address &amp;List</source>
        <translation>地址列表(&amp;L)</translation>
    </message>
    <message>
        <source>Start with the pages of the start-up list</source>
        <translation>启动时打开启动列表中的页面</translation>
    </message>
    <message>
        <source>&amp;Edit the Address List...</source>
        <translation>编辑地址列表(&amp;E)...</translation>
    </message>
    <message>
        <source>Edit the start-up list</source>
        <translation>编辑启动列表</translation>
    </message>
    <message>
        <source>&amp;Read Aloud</source>
        <translation>朗读(&amp;R)</translation>
    </message>
    <message>
        <source>Read the selection, or the whole page, aloud</source>
        <translation>朗读所选内容或整个页面</translation>
    </message>
    <message>
        <source>Read the Clip&amp;board</source>
        <translation>朗读剪贴板(&amp;B)</translation>
    </message>
    <message>
        <source>Read the text on the clipboard aloud</source>
        <translation>朗读剪贴板中的文字</translation>
    </message>
    <message>
        <source>S&amp;top Speaking</source>
        <translation>停止朗读(&amp;T)</translation>
    </message>
    <message>
        <source>Stop reading aloud</source>
        <translation>停止朗读</translation>
    </message>
    <message>
        <source>&amp;Show Character</source>
        <translation>显示角色(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the assistant</source>
        <translation>显示或隐藏助手</translation>
    </message>
    <message>
        <source>&amp;Download Characters</source>
        <translation>下载角色(&amp;D)</translation>
    </message>
    <message>
        <source>Open the page that offers more characters</source>
        <translation>打开提供更多角色的页面</translation>
    </message>
    <message>
        <source>Download Speech &amp;Engines</source>
        <translation>下载语音引擎(&amp;E)</translation>
    </message>
    <message>
        <source>Open the page that offers speech engines</source>
        <translation>打开提供语音引擎的页面</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>用户指南(&amp;U)</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>打开用户指南</translation>
    </message>
    <message>
        <source>&amp;Keyboard Map...</source>
        <translation>快捷键列表(&amp;K)...</translation>
    </message>
    <message>
        <source>List the keys of all commands</source>
        <translation>列出所有命令的快捷键</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day...</source>
        <translation>每日提示(&amp;T)...</translation>
    </message>
    <message>
        <source>Show a tip</source>
        <translation>显示一条提示</translation>
    </message>
    <message>
        <source>Wayfarer on the &amp;Web</source>
        <translation>Wayfarer 网站(&amp;W)</translation>
    </message>
    <message>
        <source>Open the maker&apos;s web site</source>
        <translation>打开开发者的网站</translation>
    </message>
    <message>
        <source>Check for a &amp;New Version</source>
        <translation>检查新版本(&amp;N)</translation>
    </message>
    <message>
        <source>Ask the maker&apos;s site for a newer version</source>
        <translation>向开发者的网站查询是否有新版本</translation>
    </message>
    <message>
        <source>Send &amp;Comments...</source>
        <translation>发送意见(&amp;C)...</translation>
    </message>
    <message>
        <source>Write a mail to the maker</source>
        <translation>给开发者写邮件</translation>
    </message>
    <message>
        <source>Tell a &amp;Friend...</source>
        <translation>告诉朋友(&amp;F)...</translation>
    </message>
    <message>
        <source>Invite friends to use this browser</source>
        <translation>邀请朋友使用本浏览器</translation>
    </message>
    <message>
        <source>&amp;About Wayfarer Browser...</source>
        <translation>关于 Wayfarer Browser(&amp;A)...</translation>
    </message>
    <message>
        <source>Show the version and the credits</source>
        <translation>显示版本和致谢</translation>
    </message>
    <message>
        <source>&amp;Recycle Bin</source>
        <translation>回收站(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;ookies and Site Data</source>
        <translation>Cookie 和网站数据(&amp;O)</translation>
    </message>
    <message>
        <source>Delete all cookies, and all that sites keep of their own</source>
        <translation>删除所有 Cookie，以及网站自行保存的全部数据</translation>
    </message>
</context>
<context>
    <name>CCommandToolBar</name>
    <message>
        <source>Add or remove buttons</source>
        <translation>添加或删除按钮</translation>
    </message>
</context>
<context>
    <name>CContextMenu</name>
    <message>
        <source>Open Link in New &amp;Tab</source>
        <translation>在新标签中打开链接(&amp;T)</translation>
    </message>
    <message>
        <source>Save Lin&amp;k As...</source>
        <translation>链接另存为(&amp;K)...</translation>
    </message>
    <message>
        <source>Copy Link Addr&amp;ess</source>
        <translation>复制链接地址(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save Picture As...</source>
        <translation>图片另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Cop&amp;y Picture</source>
        <translation>复制图片(&amp;Y)</translation>
    </message>
    <message>
        <source>C&amp;opy Picture Address</source>
        <translation>复制图片地址(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save Media As...</source>
        <translation>媒体另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>C&amp;opy Media Address</source>
        <translation>复制媒体地址(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CCookieEditDlg</name>
    <message>
        <source>Cookie Editor</source>
        <translation>Cookie 编辑器</translation>
    </message>
    <message>
        <source>&amp;Change Cookie</source>
        <translation>修改 Cookie(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CCustomControlSite</name>
    <message>
        <source>A script of the page has failed.

%1
%2, line %3</source>
        <translation>页面的脚本出错。

%1
%2，第 %3 行</translation>
    </message>
</context>
<context>
    <name>CCustomizeSheet</name>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Tool&amp;bars</source>
        <translation>工具栏(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>键盘(&amp;K)</translation>
    </message>
    <message>
        <source>User Too&amp;ls</source>
        <translation>用户工具(&amp;L)</translation>
    </message>
</context>
<context>
    <name>CDownload</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>%1 could not be downloaded.
%2</source>
        <translation>无法下载 %1。
%2</translation>
    </message>
</context>
<context>
    <name>CDownloadDlg</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1，共 %2</translation>
    </message>
</context>
<context>
    <name>CDragSaveDlg</name>
    <message>
        <source>&amp;Do not show this again</source>
        <translation>不再显示(&amp;D)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
    </message>
</context>
<context>
    <name>CEditBoxCtrl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 is too large to show as notes: it holds more than %2 MB, or a line of more than %3 characters.</source>
        <translation>%1 太大，无法作为便笺显示：它超过 %2 MB，或有一行超过 %3 个字符。</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>Webpage</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>CEditBoxDlg</name>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>The notes cannot be written to %1: %2</source>
        <translation>无法将便笺写入 %1：%2</translation>
    </message>
    <message>
        <source>The notes stay in this window until you discard them. Cancel keeps the program open, so that you can save them elsewhere with Save As.</source>
        <translation>便笺会留在此窗口中，直到您将其丢弃。选择“取消”可让程序保持打开，以便用“另存为”将便笺保存到别处。</translation>
    </message>
    <message>
        <source>It is kept as it is, and the notes that you type now go to %1.</source>
        <translation>该文件保持原样，您现在输入的便笺将保存到 %1。</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>保存在 %1</translation>
    </message>
    <message>
        <source>%1 was changed by another program while this window held notes that were not yet written.</source>
        <translation>在本窗口还有尚未写入的笔记时，另一个程序更改了 %1。</translation>
    </message>
    <message>
        <source>Keep the notes of this window in it? The other text is kept in %1.</source>
        <translation>要在其中保留本窗口的笔记吗？另一份文本保存在 %1。</translation>
    </message>
    <message>
        <source>&amp;Keep These Notes</source>
        <translation>保留这些笔记(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Show the New Text</source>
        <translation>显示新的文本(&amp;S)</translation>
    </message>
    <message>
        <source>The notes cannot be written to %1.</source>
        <translation>无法将笔记写入 %1。</translation>
    </message>
    <message>
        <source>The notes are not written to %1, since the editor could not show them at the next start: they hold more than %2 MB, or a line of more than %3 characters. Make them shorter, or save them elsewhere with Save As.</source>
        <translation>笔记没有写入 %1，因为编辑器在下次启动时无法显示它们：笔记超过 %2 MB，或有一行超过 %3 个字符。请缩短笔记，或用“另存为”保存到别处。</translation>
    </message>
</context>
<context>
    <name>CFavoriteFolderBox</name>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
</context>
<context>
    <name>CFavoriteItem</name>
    <message>
        <source>Open All in This Folder</source>
        <translation>打开此文件夹中的全部链接</translation>
    </message>
</context>
<context>
    <name>CFavoritePropertiesDlg</name>
    <message>
        <source>Favorite Properties</source>
        <translation>收藏属性</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>CFavorites</name>
    <message>
        <source>&amp;Import and Export</source>
        <translation>导入和导出(&amp;I)</translation>
    </message>
    <message>
        <source>The Favorites folder holds more than %1 entries, or folders more than %2 deep. Only the first are shown.</source>
        <translation>收藏夹文件夹中的项目超过 %1 个，或文件夹嵌套超过 %2 层。只显示前面的部分。</translation>
    </message>
</context>
<context>
    <name>CFavoritesBar</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Organize Favorites</source>
        <translation>整理收藏夹</translation>
    </message>
</context>
<context>
    <name>CFavoritesTree</name>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>A favourite cannot have that name.</source>
        <translation>收藏不能使用这个名称。</translation>
    </message>
    <message>
        <source>The name is taken.</source>
        <translation>该名称已被占用。</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>无法将 %1 重命名为 %2：%3</translation>
    </message>
</context>
<context>
    <name>CFindDlg</name>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>查找(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>查找下一个(&amp;F)</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>查找上一个(&amp;P)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1，共 %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>CHistoryTree</name>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
</context>
<context>
    <name>CInternetOptionsDlg</name>
    <message>
        <source>Internet Options</source>
        <translation>Internet 选项</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>Use C&amp;urrent</source>
        <translation>使用当前页(&amp;U)</translation>
    </message>
    <message>
        <source>Use &amp;Blank</source>
        <translation>使用空白页(&amp;B)</translation>
    </message>
    <message>
        <source>Stored browsing data</source>
        <translation>已存储的浏览数据</translation>
    </message>
    <message>
        <source>What sites have stored to know you again</source>
        <translation>网站为识别您而存储的信息</translation>
    </message>
    <message>
        <source>Delete Coo&amp;kies</source>
        <translation>删除 Cookie(&amp;K)</translation>
    </message>
    <message>
        <source>Copies of pages and pictures</source>
        <translation>页面和图片的副本</translation>
    </message>
    <message>
        <source>Delete &amp;Files</source>
        <translation>删除文件(&amp;F)</translation>
    </message>
    <message>
        <source>The pages visited and the addresses typed</source>
        <translation>访问过的页面和输入过的地址</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>清除历史记录(&amp;H)</translation>
    </message>
</context>
<context>
    <name>CKeyMapDlg</name>
    <message>
        <source>Keyboard Map</source>
        <translation>快捷键列表</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>CKeyboardPage</name>
    <message>
        <source>&amp;Assign</source>
        <translation>指定(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;set All</source>
        <translation>全部重置(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;urrent keys:</source>
        <translation>当前快捷键(&amp;U)：</translation>
    </message>
    <message>
        <source>Press a &amp;new key:</source>
        <translation>请按新的快捷键(&amp;N)：</translation>
    </message>
    <message>
        <source>This key would be taken from &quot;%1&quot;.</source>
        <translation>此快捷键将从“%1”移走。</translation>
    </message>
</context>
<context>
    <name>CLinkCheck</name>
    <message>
        <source>Link check stopped.</source>
        <translation>链接检查已停止。</translation>
    </message>
    <message>
        <source>Links checked: %1 addresses.</source>
        <translation>链接检查完毕：%1 个地址。</translation>
    </message>
    <message>
        <source>Checking links: %1 of %2 addresses...</source>
        <translation>正在检查链接：%1 / %2 个地址...</translation>
    </message>
</context>
<context>
    <name>CMainStatusBar</name>
    <message>
        <source>Double-click to show or hide the editor.</source>
        <translation>双击显示或隐藏编辑器。</translation>
    </message>
    <message>
        <source>Online. Double-click to work offline.</source>
        <translation>已联机。双击可脱机工作。</translation>
    </message>
    <message>
        <source>Offline. Double-click to connect.</source>
        <translation>已脱机。双击可恢复连接。</translation>
    </message>
    <message>
        <source>Pop-ups are blocked. Double-click to allow them.</source>
        <translation>已拦截弹出窗口。双击可允许弹出。</translation>
    </message>
    <message>
        <source>Pop-ups are allowed. Double-click to block them.</source>
        <translation>已允许弹出窗口。双击可拦截。</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> 安全</translation>
    </message>
    <message>
        <source>Double click to enable or disable proxy.</source>
        <translation>双击可启用或禁用代理服务器。</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>弹出窗口</translation>
    </message>
    <message>
        <source>Security of this web page.</source>
        <translation>此网页的安全性。</translation>
    </message>
    <message>
        <source>%1MB/%2MB physical memory free</source>
        <translation>可用物理内存 %1MB/%2MB</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>联机</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>No Secure.</source>
        <translation>不安全。</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多种</translation>
    </message>
    <message>
        <source>Unknown.</source>
        <translation>未知。</translation>
    </message>
    <message>
        <source>40-bit.</source>
        <translation>40 位。</translation>
    </message>
    <message>
        <source>56-bit.</source>
        <translation>56 位。</translation>
    </message>
    <message>
        <source>Fortezza.</source>
        <translation>Fortezza。</translation>
    </message>
    <message>
        <source>128-bit.</source>
        <translation>128 位。</translation>
    </message>
</context>
<context>
    <name>CNumberEdit</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入一个 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>COpenUrlDlg</name>
    <message>
        <source>HTML Files</source>
        <translation>HTML 文件</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Open in a &amp;new window</source>
        <translation>在新窗口中打开(&amp;N)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Enter an address or the path of a file, and press OK.</source>
        <translation>请输入地址或文件路径，然后按“确定”。</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>COptionAddress</name>
    <message>
        <source>Add&amp;ress</source>
        <translation>地址(&amp;R)</translation>
    </message>
    <message>
        <source>A typed address opens a &amp;new page</source>
        <translation>输入的地址在新页面中打开(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Complete known addresses while I type</source>
        <translation>输入时自动补全已知的地址(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Put around a typed address</source>
        <translation>加在输入地址的前后(&amp;P)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>After</source>
        <translation>后缀</translation>
    </message>
</context>
<context>
    <name>COptionDownload</name>
    <message>
        <source>&amp;Download</source>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>Load &amp;images</source>
        <translation>载入图片(&amp;I)</translation>
    </message>
    <message>
        <source>Load &amp;videos</source>
        <translation>载入视频(&amp;V)</translation>
    </message>
    <message>
        <source>Load &amp;sounds</source>
        <translation>载入声音(&amp;S)</translation>
    </message>
    <message>
        <source>Disable &amp;Java</source>
        <translation>禁用 Java(&amp;J)</translation>
    </message>
    <message>
        <source>Disable &amp;plug-ins</source>
        <translation>禁用插件(&amp;P)</translation>
    </message>
    <message>
        <source>Disable s&amp;cripts</source>
        <translation>禁用脚本(&amp;C)</translation>
    </message>
</context>
<context>
    <name>COptionFilt</name>
    <message>
        <source>Fil&amp;ter</source>
        <translation>过滤(&amp;T)</translation>
    </message>
    <message>
        <source>Filter &amp;pop-up windows</source>
        <translation>过滤弹出窗口(&amp;P)</translation>
    </message>
    <message>
        <source>A page can then open a new window only when you have clicked a link or a button, and only one for each click.</source>
        <translation>启用后，页面只有在您单击链接或按钮时才能打开新窗口，且每次单击只能打开一个。</translation>
    </message>
</context>
<context>
    <name>COptionGeneral</name>
    <message>
        <source>&amp;General</source>
        <translation>常规(&amp;G)</translation>
    </message>
    <message>
        <source>Open a new page ne&amp;xt to the current one</source>
        <translation>新页面紧邻当前页面打开(&amp;X)</translation>
    </message>
    <message>
        <source>Show a new page in &amp;front</source>
        <translation>新页面在前台显示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Suppress script error messages</source>
        <translation>屏蔽脚本错误消息(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Ask for a name when saving text by dragging</source>
        <translation>拖放保存文字时询问文件名(&amp;A)</translation>
    </message>
    <message>
        <source>Show the &amp;clean-up dialog before exit</source>
        <translation>退出前显示清除对话框(&amp;C)</translation>
    </message>
</context>
<context>
    <name>COptionLogo</name>
    <message>
        <source>L&amp;ogo</source>
        <translation>启动画面(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Picture shown at start-up:</source>
        <translation>启动时显示的图片(&amp;P)：</translation>
    </message>
    <message>
        <source>Image Files(*.jpg,*.gif,*.jpeg,*.bmp)</source>
        <translation>图片文件(*.jpg,*.gif,*.jpeg,*.bmp)</translation>
    </message>
</context>
<context>
    <name>COptionStartup</name>
    <message>
        <source>Start&amp;up</source>
        <translation>启动(&amp;U)</translation>
    </message>
    <message>
        <source>Start with a &amp;blank page</source>
        <translation>启动时打开空白页(&amp;B)</translation>
    </message>
    <message>
        <source>Start with the &amp;home page</source>
        <translation>启动时打开主页(&amp;H)</translation>
    </message>
    <message>
        <source>Start with the pages that were open at the &amp;last exit</source>
        <translation>启动时打开上次退出时的页面(&amp;L)</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 选项</translation>
    </message>
</context>
<context>
    <name>COrganizeFavoritesDlg</name>
    <message>
        <source>Organize Favorites</source>
        <translation>整理收藏夹</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move to Folder...</source>
        <translation>移至文件夹(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Move to Folder</source>
        <translation>移至文件夹</translation>
    </message>
    <message>
        <source>&amp;Move to:</source>
        <translation>移至(&amp;M)：</translation>
    </message>
    <message>
        <source>%1 cannot be moved there. The name may be taken, and a folder cannot go into itself.</source>
        <translation>无法将 %1 移到该处。名称可能已被占用，文件夹也不能移入自身。</translation>
    </message>
</context>
<context>
    <name>CPageDropTarget</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>图片保存失败。</translation>
    </message>
    <message>
        <source>Press &apos;CTRL&apos; to save the selected text, otherwise drop the text or URL to open it in a new tab.</source>
        <translation>按住“CTRL”可保存所选文字；否则放下文字或网址，在新标签中打开。</translation>
    </message>
    <message>
        <source>%1 could not be saved.
%2</source>
        <translation>无法保存 %1。
%2</translation>
    </message>
</context>
<context>
    <name>CPageHostView</name>
    <message>
        <source>Web pages and HTML files will then open in Wayfarer Browser. The desktop&apos;s settings for default applications can restore the previous browser.

Make Wayfarer Browser the default browser?</source>
        <translation>此后网页和 HTML 文件将用 Wayfarer Browser 打开。在桌面的默认应用程序设置中可以恢复原来的浏览器。

是否将 Wayfarer Browser 设为默认浏览器？</translation>
    </message>
    <message>
        <source>The default browser could not be changed.
%1</source>
        <translation>无法更改默认浏览器。
%1</translation>
    </message>
    <message>
        <source>The voice could not be set. Its speech engine may not be installed.
Do you want to download it now?</source>
        <translation>语音设置失败，可能尚未安装该语音引擎。
是否现在下载？</translation>
    </message>
    <message>
        <source>A shortcut to this page is on the desktop.</source>
        <translation>已在桌面上创建此页面的快捷方式。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>There were more pages to open at start than the browser opens at once. Only the first %1 were opened.</source>
        <translation>启动时要打开的网页多于浏览器一次能打开的数量。只打开了前 %1 个。</translation>
    </message>
</context>
<context>
    <name>CPageInfoDlg</name>
    <message>
        <source>Not encrypted</source>
        <translation>未加密</translation>
    </message>
    <message>
        <source>Encrypted, with a verified certificate</source>
        <translation>已加密，证书已验证</translation>
    </message>
    <message>
        <source>Encrypted, but parts of the page are not</source>
        <translation>已加密，但页面的部分内容未加密</translation>
    </message>
    <message>
        <source>None; the page is on this computer</source>
        <translation>无；页面位于本机</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>连接：</translation>
    </message>
</context>
<context>
    <name>CPagePrinter</name>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>无法打印页面。</translation>
    </message>
    <message>
        <source>Printing: laying out the pages...</source>
        <translation>正在打印：正在排版各页……</translation>
    </message>
    <message>
        <source>Stop Printing</source>
        <translation>停止打印</translation>
    </message>
    <message>
        <source>Printing: laying out the pages, %1 s...</source>
        <translation>正在打印：正在排版各页，已用 %1 秒……</translation>
    </message>
</context>
<context>
    <name>CPageTabStrip</name>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CPingDlg</name>
    <message>
        <source>&amp;PING</source>
        <translation>&amp;PING</translation>
    </message>
    <message>
        <source>PING - Wayfarer Browser</source>
        <translation>PING - Wayfarer 浏览器</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>&amp;Retries:</source>
        <translation>重试次数(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Ping %1</source>
        <translation>PING %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>完成！</translation>
    </message>
</context>
<context>
    <name>CPingSeries</name>
    <message>
        <source>The ICMP socket could not be opened: %1</source>
        <translation>无法打开 ICMP 套接字：%1</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDlg</name>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>页面设置(&amp;U)...</translation>
    </message>
    <message>
        <source>Print Preview (Pages: %1)</source>
        <translation>打印预览 (共 %1 页)</translation>
    </message>
</context>
<context>
    <name>CPropertiesDlg</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
</context>
<context>
    <name>CProxyOrganizerDlg</name>
    <message>
        <source>&amp;Update the List</source>
        <translation>更新列表(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Enable proxy server</source>
        <translation>启用代理服务器(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Take the proxies of the list in turn</source>
        <translation>轮流使用列表中的代理(&amp;T)</translation>
    </message>
    <message>
        <source>Organize Proxy Servers</source>
        <translation>整理代理服务器</translation>
    </message>
    <message>
        <source>&amp;Import from a File...</source>
        <translation>从文件导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Current proxy</source>
        <translation>当前代理</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>轮换</translation>
    </message>
    <message>
        <source>&amp;Seconds for each:</source>
        <translation>间隔秒数(&amp;S)：</translation>
    </message>
    <message>
        <source>The proxy list could not be written to %1.
%2</source>
        <translation>无法将代理列表写入 %1。
%2</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理服务器</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>CSavePagesDlg</name>
    <message>
        <source>Save Pages</source>
        <translation>保存页面</translation>
    </message>
    <message>
        <source>Save &amp;in:</source>
        <translation>保存到(&amp;I)：</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>A folder that does not exist is created. Files of the same name are overwritten.</source>
        <translation>文件夹不存在时将自动创建。同名文件将被覆盖。</translation>
    </message>
    <message>
        <source>Each page is saved as one .MHT file, with its pictures and embedded objects.</source>
        <translation>每个页面连同其图片和嵌入对象保存为一个 .MHT 文件。</translation>
    </message>
    <message>
        <source>A file name cannot be empty or begin with a dot.</source>
        <translation>文件名不能为空，也不能以点开头。</translation>
    </message>
    <message>
        <source>File Name(*.mht)</source>
        <translation>文件名(*.mht)</translation>
    </message>
    <message>
        <source>Select a directory to save cloned files</source>
        <translation>选择保存克隆文件的文件夹</translation>
    </message>
</context>
<context>
    <name>CScriptDialog</name>
    <message>
        <source>&amp;No more messages from this page</source>
        <translation>不再显示此页面的消息(&amp;N)</translation>
    </message>
    <message>
        <source>Message from the page</source>
        <translation>来自页面的消息</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>来自 %1 的消息</translation>
    </message>
</context>
<context>
    <name>CSecurityDlg</name>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Run &amp;scripts</source>
        <translation>运行脚本(&amp;S)</translation>
    </message>
    <message>
        <source>Run &amp;plug-ins</source>
        <translation>运行插件(&amp;P)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>In all pages</source>
        <translation>在所有页面中</translation>
    </message>
</context>
<context>
    <name>CSideBar</name>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>CSignInDlg</name>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>%1 asks for a user name and a password.</source>
        <translation>%1 要求提供用户名和密码。</translation>
    </message>
    <message>
        <source>The proxy %1 asks for a user name and a password.</source>
        <translation>代理 %1 要求提供用户名和密码。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>CTipOfDayDlg</name>
    <message>
        <source>The file tips.txt is not in the program folder.</source>
        <translation>程序文件夹中没有 tips.txt 文件。</translation>
    </message>
    <message>
        <source>&amp;Show tips at start-up</source>
        <translation>启动时显示提示(&amp;S)</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>每日提示</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>下一条(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>您知道吗...</translation>
    </message>
</context>
<context>
    <name>CToolbarsPage</name>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Re&amp;set Toolbar</source>
        <translation>重置工具栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Toolbar:</source>
        <translation>工具栏(&amp;T)：</translation>
    </message>
    <message>
        <source>You can also drag a command onto a toolbar, and a button along its toolbar or off it. While this window is closed, hold Alt to drag.</source>
        <translation>也可以将命令拖到工具栏上，或在工具栏上拖动按钮、将按钮拖出工具栏。此窗口关闭时，请按住 Alt 键拖动。</translation>
    </message>
</context>
<context>
    <name>CToolsPage</name>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>名称(&amp;M)：</translation>
    </message>
    <message>
        <source>C&amp;ommand:</source>
        <translation>命令(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>参数(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>文件夹(&amp;F)：</translation>
    </message>
    <message>
        <source>New Tool</source>
        <translation>新工具</translation>
    </message>
</context>
<context>
    <name>CWMain</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Goto Bar</source>
        <translation>转到栏</translation>
    </message>
    <message>
        <source>No such program is installed</source>
        <translation>未安装此类程序</translation>
    </message>
    <message>
        <source>The address book could not be loaded.</source>
        <translation>通讯簿载入失败。</translation>
    </message>
    <message>
        <source>This folder holds more than %1 links. Open them all?</source>
        <translation>此文件夹中的链接超过 %1 个。是否全部打开？</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>记事本</translation>
    </message>
    <message>
        <source>Closed windows</source>
        <translation>已关闭的窗口</translation>
    </message>
    <message>
        <source>UnKnown...</source>
        <translation>未知...</translation>
    </message>
    <message>
        <source>No closed windows...</source>
        <translation>没有已关闭的窗口...</translation>
    </message>
    <message>
        <source>The history was damaged. It has been moved to %1, and a new one begun.</source>
        <translation>历史记录已损坏。它已被移到 %1，并已开始新的历史记录。</translation>
    </message>
    <message>
        <source>The history cannot be kept: %1</source>
        <translation>无法保存历史记录：%1</translation>
    </message>
</context>
<context>
    <name>CWebBrowser2</name>
    <message>
        <source>Waiting for the busy page. The command runs once.</source>
        <translation>正在等待忙碌的网页。命令只执行一次。</translation>
    </message>
    <message numerus="yes">
        <source>This page tried to download %n more files.</source>
        <translation>
            <numerusform>此网页还试图下载 %n 个文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DefaultBrowser</name>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>它不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Line %1 is neither a group, a comment nor a key with a value.</source>
        <translation>第 %1 行既不是分组，也不是注释，也不是带值的键。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <translation>%1 大于 %2 MB。</translation>
    </message>
    <message>
        <source>%1 was left as it is: %2</source>
        <translation>%1 保持原样：%2</translation>
    </message>
    <message>
        <source>%1 is not a desktop entry.</source>
        <translation>%1 不是桌面项。</translation>
    </message>
</context>
<context>
    <name>Encoding</name>
    <message>
        <source>Auto-select</source>
        <translation>自动选择</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Unicode (UTF-7)</source>
        <translation>Unicode (UTF-7)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB2312)</source>
        <translation>简体中文 (GB2312)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>繁体中文 (Big5)</translation>
    </message>
    <message>
        <source>Japanese (EUC)</source>
        <translation>日文 (EUC)</translation>
    </message>
    <message>
        <source>Japanese (JIS)</source>
        <translation>日文 (JIS)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>日文 (Shift-JIS)</translation>
    </message>
    <message>
        <source>Korean (EUC)</source>
        <translation>韩文 (EUC)</translation>
    </message>
    <message>
        <source>Korean (ISO)</source>
        <translation>韩文 (ISO)</translation>
    </message>
    <message>
        <source>Western European (ISO)</source>
        <translation>西欧 (ISO)</translation>
    </message>
    <message>
        <source>US-ASCII</source>
        <translation>US-ASCII</translation>
    </message>
    <message>
        <source>Arabic (ISO)</source>
        <translation>阿拉伯文 (ISO)</translation>
    </message>
    <message>
        <source>Baltic (ISO)</source>
        <translation>波罗的海文 (ISO)</translation>
    </message>
    <message>
        <source>Central European (ISO)</source>
        <translation>中欧 (ISO)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO)</source>
        <translation>西里尔文 (ISO)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <translation>西里尔文 (KOI8-R)</translation>
    </message>
    <message>
        <source>Greek (ISO)</source>
        <translation>希腊文 (ISO)</translation>
    </message>
    <message>
        <source>Hebrew (ISO)</source>
        <translation>希伯来文 (ISO)</translation>
    </message>
    <message>
        <source>South European (ISO)</source>
        <translation>南欧 (ISO)</translation>
    </message>
    <message>
        <source>Turkish (ISO)</source>
        <translation>土耳其文 (ISO)</translation>
    </message>
</context>
<context>
    <name>FavoritesExchange</name>
    <message>
        <source>Import Favorites</source>
        <translation>导入收藏夹</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is not a bookmarks file, or is damaged. Nothing was imported.</source>
        <translation>%1 不是书签文件或已损坏。未导入任何内容。</translation>
    </message>
    <message>
        <source>Favorites added: %1</source>
        <translation>已添加的收藏：%1</translation>
    </message>
    <message>
        <source>Entries that could not be written: %1</source>
        <translation>未能写入的条目：%1</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>导出收藏夹</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Bookmarks files (*.html *.htm);;All files (*)</source>
        <translation>书签文件 (*.html *.htm);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 holds more than a bookmarks file can: more than %2 MB or %3 entries. Nothing was imported.</source>
        <translation>%1 超出了书签文件所能容纳的内容：超过 %2 MB 或 %3 个条目。未导入任何内容。</translation>
    </message>
    <message>
        <source>Importing favorites...</source>
        <translation>正在导入收藏夹...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>The import was stopped before the end.</source>
        <translation>导入在完成前已停止。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>A symbolic link stands in its place.</source>
        <translation>该位置是一个符号链接。</translation>
    </message>
    <message>
        <source>Something other than a file stands in its place.</source>
        <translation>该位置不是一个文件。</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>它无法读取。</translation>
    </message>
    <message>
        <source>Something other than a folder stands in its place.</source>
        <translation>该位置不是一个文件夹。</translation>
    </message>
</context>
<context>
    <name>HistoryGroup</name>
    <message>
        <source>Last Week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>%1 Weeks Ago</source>
        <translation>%1 周之前</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>IpLookup</name>
    <message>
        <source>Getting the IP address failed.</source>
        <translation>获取 IP 地址失败。</translation>
    </message>
</context>
<context>
    <name>Mailto</name>
    <message>
        <source>The e-mail could not be sent.</source>
        <translation>邮件发送失败。</translation>
    </message>
    <message>
        <source>The mail is longer than a program can be handed (%1 KB).</source>
        <translation>邮件长度超过了可以交给程序的上限（%1 KB）。</translation>
    </message>
    <message>
        <source>mail client not found
</source>
        <translation>找不到邮件客户端
</translation>
    </message>
    <message>
        <source>This function need MAPI</source>
        <translation>此功能需要邮件程序</translation>
    </message>
    <message>
        <source>Mail addresses that did not fit into the mail were left out: %1.</source>
        <translation>邮件中放不下的邮件地址已略去：%1 个。</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Other Commands</source>
        <translation>其他命令</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>浏览(&amp;N)</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>收藏(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>语音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>重新打开(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>发送(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>外观(&amp;L)</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>文字大小(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>编码(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;ddress Box</source>
        <translation>地址栏(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>转到(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Translate</source>
        <translation>翻译(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Web Directory</source>
        <translation>网址大全(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Newsgroups</source>
        <translation>新闻组(&amp;N)</translation>
    </message>
    <message>
        <source>Con&amp;tacts</source>
        <translation>联系人(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;HTML Editors</source>
        <translation>HTML 编辑器(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;User Tools</source>
        <translation>用户工具(&amp;U)</translation>
    </message>
    <message>
        <source>Net&amp;work</source>
        <translation>网络(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Proxy</source>
        <translation>代理(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clean</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browsing Options</source>
        <translation>浏览选项(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>载入(&amp;L)</translation>
    </message>
    <message>
        <source>Sta&amp;rt With</source>
        <translation>启动时打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Character</source>
        <translation>角色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>声音(&amp;V)</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>Web Archive, single file</source>
        <translation>Web 档案，单个文件</translation>
    </message>
    <message>
        <source>Web Page, complete</source>
        <translation>网页，全部</translation>
    </message>
    <message>
        <source>Web Page, HTML only</source>
        <translation>网页，仅 HTML</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>Save Web Page</source>
        <translation>保存网页</translation>
    </message>
    <message>
        <source>The page has been closed.</source>
        <translation>页面已关闭。</translation>
    </message>
    <message>
        <source>The page could not be read.</source>
        <translation>无法读取页面。</translation>
    </message>
    <message>
        <source>%1 could not be saved.
%2</source>
        <translation>无法保存 %1。
%2</translation>
    </message>
    <message>
        <source>The source of this page could not be read.</source>
        <translation>无法读取此网页的源代码。</translation>
    </message>
    <message>
        <source>The page was still loading: its source holds only what had arrived.</source>
        <translation>页面仍在载入：源代码只含已收到的部分。</translation>
    </message>
</context>
<context>
    <name>PageFiles</name>
    <message>
        <source>The page cannot be fetched offline.</source>
        <translation>脱机时无法获取该网页。</translation>
    </message>
    <message>
        <source>The page could not be saved.</source>
        <translation>无法保存该网页。</translation>
    </message>
</context>
<context>
    <name>Programs</name>
    <message>
        <source>No text editor is installed to open
%1</source>
        <translation>未安装文本编辑器，无法打开
%1</translation>
    </message>
    <message>
        <source>No other web browser is installed.</source>
        <translation>未安装其他网页浏览器。</translation>
    </message>
    <message>
        <source>%1 could not be started.
%2</source>
        <translation>无法启动 %1。
%2</translation>
    </message>
</context>
<context>
    <name>ShellServices</name>
    <message>
        <source>Loading...</source>
        <translation>正在载入...</translation>
    </message>
</context>
<context>
    <name>UserTools</name>
    <message>
        <source>Notepad</source>
        <translation>记事本</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>画图</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>资源管理器</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>CD Player</source>
        <translation>CD 播放器</translation>
    </message>
    <message>
        <source>No program for &quot;%1&quot; is installed.</source>
        <translation>未安装可用作“%1”的程序。</translation>
    </message>
</context>
<context>
    <name>Voices</name>
    <message>
        <source>Adult Female #1</source>
        <translation>成年女声 #1</translation>
    </message>
    <message>
        <source>American English</source>
        <translation>美式英语</translation>
    </message>
    <message>
        <source>Adult Female #2</source>
        <translation>成年女声 #2</translation>
    </message>
    <message>
        <source>Adult Male #1</source>
        <translation>成年男声 #1</translation>
    </message>
    <message>
        <source>Adult Male #2</source>
        <translation>成年男声 #2</translation>
    </message>
    <message>
        <source>Adult Male #3</source>
        <translation>成年男声 #3</translation>
    </message>
    <message>
        <source>Adult Male #4</source>
        <translation>成年男声 #4</translation>
    </message>
    <message>
        <source>Adult Male #5</source>
        <translation>成年男声 #5</translation>
    </message>
    <message>
        <source>Adult Male #6</source>
        <translation>成年男声 #6</translation>
    </message>
    <message>
        <source>Adult Male #7</source>
        <translation>成年男声 #7</translation>
    </message>
    <message>
        <source>Adult Male #8</source>
        <translation>成年男声 #8</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>英式英语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙语 (巴西)</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
</context>
<context>
    <name>WebCategory</name>
    <message>
        <source>Arts</source>
        <translation>艺术</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>商业</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Kids and Teens</source>
        <translation>少年儿童</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Recreation</source>
        <translation>休闲</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Regional</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>科学</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>购物</translation>
    </message>
    <message>
        <source>Society</source>
        <translation>社会</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>体育</translation>
    </message>
</context>
</TS>
