#!/usr/bin/env python3
"""Writes the WiX source of Zorelad's MSI (for Debian's wixl) from the Windows program folder:
a per-machine install into Program Files, with Start menu entries that start the program
and make a teacher's own copy of the tests and pages, the file type of the pupil's work
(.zorelad, opened by a double click), and an upgrade code under which a
newer MSI replaces an older one. Every identifier and GUID follows from the version and the
file paths, so the same folder gives the same source.

wixl, which takes no absolute path, is run in the folder's parent with -D SourceDir=<folder's
name>. It writes the strings of the database's tables in no code page, so that every
Cyrillic one is lost: the source names them in ASCII, and the queries written beside it
(output.wxs.sql, one a line, for msibuild -q after the code page is set to 1251) put in the
Ukrainian names.
Usage: windows_msi.py folder version icon output.wxs (the icon's path within the folder)"""
import os
import sys
import uuid
from xml.sax.saxutils import quoteattr

# Never changes: it is how Windows knows that a newer MSI replaces an installed Zorelad.
UPGRADE_CODE = '6A0F3C52-8E1B-4C77-9D2A-5B3E0F6D1C84'
NAMESPACE = uuid.UUID(UPGRADE_CODE)
PRODUCT = 'Зорелад'
MANUFACTURER = 'The Zorelad developers'
# The Start menu's entries: (id, short name, name, description).
ENTRIES = [
    ('ProgramEntry', 'ZORELAD', PRODUCT, 'Тіла обертання: навчальна програма зі стереометрії'),
    ('OwnCopyEntry', 'OWNCOPY', 'Власна копія тестів і сторінок',
     'Додає до власної копії тестів і сторінок учителя те, чого в ній немає, і відкриває її теку'),
]


def guid(*parts):
    return str(uuid.uuid5(NAMESPACE, '/'.join(parts))).upper()


def ident(kind, path):
    return kind + uuid.uuid5(NAMESPACE, path).hex[:24].upper()


def tree(folder):
    """The folder's files, as {relative folder: [file names]}, sorted."""
    found = {}
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        relative = os.path.relpath(root, folder).replace(os.sep, '/')
        found[relative] = sorted(files)
    return found


def main(folder, version, icon, output):
    files = tree(folder)
    components = []
    lines = []

    def directory(relative, depth):
        indent = '  ' * depth
        for name in files.get(relative, []):
            path = name if relative == '.' else relative + '/' + name
            component = ident('C', path)
            components.append(component)
            source = '$(var.SourceDir)/' + path
            lines.append(f'{indent}<Component Id="{component}" Guid="{guid("file", path)}" Win64="yes">')
            lines.append(f'{indent}  <File Id="{ident("F", path)}" Name={quoteattr(name)} '
                         f'Source={quoteattr(source)} KeyPath="yes"/>')
            lines.append(f'{indent}</Component>')
        children = sorted(r for r in files if r != '.' and os.path.dirname(r) == ('' if relative == '.' else relative))
        for child in children:
            lines.append(f'{indent}<Directory Id="{ident("D", child)}" Name={quoteattr(os.path.basename(child))}>')
            directory(child, depth + 1)
            lines.append(f'{indent}</Directory>')

    directory('.', 5)
    numeric = '.'.join((version.split('.') + ['0', '0', '0'])[:3])
    refs = '\n'.join(f'      <ComponentRef Id="{c}"/>' for c in components)
    body = '\n'.join(lines)
    wxs = f'''<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{guid('product', numeric)}" Name="Zorelad" Version="{numeric}" Language="1058"
           Codepage="1251" Manufacturer="{MANUFACTURER}" UpgradeCode="{UPGRADE_CODE}">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Languages="1058" SummaryCodepage="1251" Description="{PRODUCT} {version}"
             Comments="Тіла обертання: навчальна програма зі стереометрії"/>
    <Media Id="1" Cabinet="zorelad.cab" EmbedCab="yes"/>
    <MajorUpgrade DowngradeErrorMessage="A newer Zorelad is installed."/>
    <Icon Id="zorelad.ico" SourceFile="$(var.SourceDir)/{icon}"/>
    <Property Id="ARPPRODUCTICON" Value="zorelad.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Zorelad">
{body}
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder"/>
    </Directory>
    <DirectoryRef Id="ProgramMenuFolder">
      <Component Id="StartMenu" Guid="{guid('start menu')}" Win64="yes">
        <Shortcut Id="ProgramEntry" Name="Zorelad" Target="[INSTALLDIR]zorelad-start.exe"
                  WorkingDirectory="INSTALLDIR" Icon="zorelad.ico"/>
        <Shortcut Id="OwnCopyEntry" Name="OwnCopy" Target="[INSTALLDIR]zorelad-start.exe"
                  Arguments="--own-copy" WorkingDirectory="INSTALLDIR" Icon="zorelad.ico"/>
        <RegistryValue Root="HKLM" Key="Software\\Zorelad" Name="StartMenu" Type="integer" Value="1"
                       KeyPath="yes"/>
      </Component>
    </DirectoryRef>
    <DirectoryRef Id="INSTALLDIR">
      <Component Id="FileType" Guid="{guid('file type')}" Win64="yes">
        <RegistryValue Root="HKLM" Key="Software\\Classes\\.zorelad" Type="string" Value="Zorelad.Work"
                       KeyPath="yes"/>
        <RegistryValue Root="HKLM" Key="Software\\Classes\\.zorelad" Name="Content Type" Type="string"
                       Value="application/x-zorelad"/>
        <RegistryValue Root="HKLM" Key="Software\\Classes\\Zorelad.Work" Type="string" Value="Zorelad"/>
        <RegistryValue Root="HKLM" Key="Software\\Classes\\Zorelad.Work\\DefaultIcon" Type="string"
                       Value="[INSTALLDIR]zorelad.exe,0"/>
        <RegistryValue Root="HKLM" Key="Software\\Classes\\Zorelad.Work\\shell\\open\\command" Type="string"
                       Value="&quot;[INSTALLDIR]zorelad-start.exe&quot; &quot;%1&quot;"/>
      </Component>
    </DirectoryRef>
    <Feature Id="Zorelad" Title="Zorelad" Level="1">
      <ComponentRef Id="StartMenu"/>
      <ComponentRef Id="FileType"/>
{refs}
    </Feature>
  </Product>
</Wix>
'''
    with open(output, 'w', encoding='utf-8') as f:
        f.write(wxs)
    queries = [f"UPDATE `Property` SET `Value`='{PRODUCT}' WHERE `Property`='ProductName'",
               f"UPDATE `LaunchCondition` SET `Description`='Уже встановлено новіший {PRODUCT}.' "
               f"WHERE `Condition`='NOT WIX_DOWNGRADE_DETECTED'"]
    for entry, short, name, description in ENTRIES:
        queries.append(f"UPDATE `Shortcut` SET `Name`='{short}|{name}', `Description`='{description}' "
                       f"WHERE `Shortcut`='{entry}'")
    queries.append("UPDATE `Registry` SET `Value`='Тіло обертання Зорелада' "
                   "WHERE `Key`='Software\\Classes\\Zorelad.Work' AND `Value`='Zorelad'")
    with open(output + '.sql', 'w', encoding='utf-8') as f:
        f.write('\n'.join(queries) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
