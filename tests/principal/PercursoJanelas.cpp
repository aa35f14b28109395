// The walks over every window share these: the windows and boxes they open, the boxes that only a fault gives,
// and the keys that type a valid value of a field's kind into its control.
#include "PercursoJanelas.h"
#include "CaixasJanelas.h"
#include "core/uJanelasModulo.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "shared/uTesteAutomatizado.h"
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace test {

// A box that only a fault gives for a valid value: the data layer's words (in English or translated) or a
// control refusing what its field holds.
bool BoxDeFalha(const QString& texto, Tipado tipado)
{
    if (tipado == Tipado::Data && (texto.contains(QString::fromUtf8("não é uma data válida")) ||
                                   texto.contains(QString::fromUtf8("não é uma hora válida"))))
        return true;
    if (tipado == Tipado::Numero && (texto.contains(QString::fromUtf8("não é um número inteiro válido")) ||
                                     texto.contains(QString::fromUtf8("não é um valor numérico válido"))))
        return true;
    static const char* const marcas[] = {
        "Erro do banco de dados", "não é uma data válida para o campo", "não é uma hora válida para o campo",
        "não é um número inteiro válido para o campo", "não é um valor numérico válido para o campo",
        "não cabe no campo", "não é um valor válido para o campo", "Valor inválido para o campo",
        "O registro não está em edição", "Ocorreu uma falha desconhecida", "Estes dados são somente para consulta",
        "Não é possível realizar esta operação", "Índice fora dos limites", "A transação não está ativa",
        "Registro não encontrado", "Dataset ", "Cannot ", "not found", "Unknown exception", "is not a valid",
        "must have a value", "allowed range",
        // the server's failures, in their Portuguese forms
        "O texto informado é maior que o tamanho permitido", "Valor numérico fora da faixa permitida",
        "não foi possível converter", "Coluna inexistente no banco de dados", "Tabela ou visão inexistente",
        "Divisão por zero", "Falha interna", "arithmetic exception", "string truncation",
    };
    for (const char* m : marcas)
        if (texto.contains(QString::fromUtf8(m)))
            return true;
    // the data layer's missing or fixed field, in its Portuguese form
    static const QRegularExpression campo(QString::fromUtf8("Campo '[^']*' não encontrado|O campo '[^']*' não pode ser alterado"));
    return campo.match(texto).hasMatch();
}

namespace {

bool documentosDistintos = false;
int proximoDocumento = 0;

// Valid CPF and CNPJ digits: each call a new one while the walk asks for distinct documents.
QString DigitoVerificador(const QString& base, const QList<int>& pesos)
{
    int soma = 0;
    for (int i = 0; i < base.size(); ++i)
        soma += base[i].digitValue() * pesos[i];
    const int resto = soma % 11;
    return QString::number(resto < 2 ? 0 : 11 - resto);
}
QString CPF()
{
    if (!documentosDistintos)
        return "11144477735";
    QString b = QString::number(111444000 + ++proximoDocumento).rightJustified(9, '0');
    b += DigitoVerificador(b, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    return b + DigitoVerificador(b, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}
QString CNPJ()
{
    if (!documentosDistintos)
        return "11222333000181";
    QString b = QString::number(11222000 + ++proximoDocumento).rightJustified(8, '0') + "0001";
    b += DigitoVerificador(b, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return b + DigitoVerificador(b, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}
QString ComMascara(const QString& digitos, const QString& mascara)
{
    QString r;
    int i = 0;
    for (QChar c : mascara)
        r += c == '9' ? digitos.at(i++) : c;
    return r;
}

const QDate kData(2026, 3, 15);
const QTime kHora(14, 30);

QString SoDigitos(const QString& s)
{
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

// The text a user fills a mask with: a CPF, CNPJ, postal code or phone where the mask has their shape, else
// digits and letters in its slots.
QString TeclasDaMascara(const QString& mascara)
{
    const QString corpo = mascara.section(';', 0, 0);
    int digitos = 0;
    for (QChar c : corpo)
        digitos += c == '9' || c == '0' || c == '#';
    if (digitos == 11 && corpo.contains('.') && corpo.contains('-'))
        return CPF();
    if (digitos == 14 && corpo.contains('/'))
        return CNPJ();
    if (digitos == 8 && corpo.contains('-') && !corpo.contains('('))
        return "90020008";
    if ((digitos == 10 || digitos == 11) && corpo.contains('('))
        return digitos == 10 ? "5130001000" : "51930001000";
    QString teclas;
    int n = 0;
    bool escape = false;
    for (QChar c : corpo) {
        if (escape) {
            escape = false;
            continue;
        }
        if (c == '\\') {
            escape = true;
            continue;
        }
        if (c == '9' || c == '0' || c == '#')
            teclas += QChar('1' + (n++ % 9));
        else if (c == 'L' || c == 'l' || c == 'A' || c == 'a' || c == 'C' || c == 'c')
            teclas += QChar('A' + (n++ % 26));
    }
    return teclas;
}

// A text that a field of its size takes and its kind of name expects.
QString TextoDoCampo(const db::Field& f)
{
    const QString nome = f.FieldName.toUpper();
    const int tamanho = f.Size > 0 ? f.Size : 40;
    auto cabe = [&](const QString& t) { return t.size() <= tamanho ? t : QString(); };
    QString t;
    if (nome.contains("CNPJ") || nome.contains("CGC"))
        t = cabe(ComMascara(CNPJ(), "99.999.999/9999-99"));
    else if (nome.contains("CPF"))
        t = cabe(ComMascara(CPF(), "999.999.999-99"));
    else if (nome.contains("EMAIL"))
        t = cabe("teste@exemplo.com.br");
    else if (nome.contains("CEP"))
        t = cabe("90020-008");
    else if (nome.contains("FONE") || nome.contains("FAX") || nome.contains("CELULAR"))
        t = cabe("(51)3000-1000");
    if (t.isEmpty())
        t = QString("TESTE").left(tamanho);
    return t;
}

QString Igual(const QString& tem, const QString& esperado)
{
    return tem.trimmed().compare(esperado.trimmed(), Qt::CaseInsensitive) == 0 ? QString() : tem;
}

// The date and time a field's shown text reads, in dd/mm/yy or dd/mm/yyyy, with hh:mm when it has them.
bool MostraData(const QString& texto, bool data, bool hora)
{
    if (data && !texto.contains(kData.toString("dd/MM/yy")) && !texto.contains(kData.toString("dd/MM/yyyy")))
        return false;
    return !hora || texto.contains("14:30");
}

// The digits a mask laid out as a date and/or a time takes for the walk's date and time.
QString DigitosDaData(const QString& formato)
{
    QString r;
    for (int i = 0; i < formato.size();) {
        const QChar letra = formato[i];
        int n = 1;
        while (i + n < formato.size() && formato[i + n] == letra)
            ++n;
        const QString parte = letra == 'd' ? kData.toString("dd") : letra == 'M' ? kData.toString("MM")
                            : letra == 'y' ? kData.toString("yyyy").right(n) : letra == 'h' ? kHora.toString("hh")
                            : letra == 'm' ? kHora.toString("mm") : letra == 's' ? QString("00") : QString();
        r += parte.left(n);
        i += n;
    }
    return r;
}

} // namespace

void DocumentosDistintos(bool sim) { documentosDistintos = sim; }

Digitacao DigitacaoDe(QWidget* controle, db::Field& f)
{
    Digitacao d;
    auto* edit = dynamic_cast<ui::DBEdit*>(controle);
    const bool mascara = edit && edit->IsMasked();
    const QString formato = mascara ? edit->Mask().DateTimeFormat() : QString();
    auto mostradoDoEdit = [controle]() { return static_cast<QLineEdit*>(controle)->displayText(); };
    if (f.IsDateTime() || !formato.isEmpty()) {
        // a date-time field shown as a date (its display format, its mask) takes a date alone
        bool data = f.DataType != db::FieldType::ftTime && !formato.startsWith('h');
        bool hora = (f.DataType != db::FieldType::ftDate || formato.contains('h')) &&
                    (mascara ? formato.contains('h')
                             : f.DisplayFormat.isEmpty() || f.DisplayFormat.contains('h', Qt::CaseInsensitive));
        // a value the field shows already tells what it holds (a time of day alone, a date alone)
        if (!mascara && !f.IsNull() && f.IsDateTime()) {
            const QString atual = f.DisplayText();
            data = data && atual.contains('/');
            hora = hora && atual.contains(':');
            if (!data && !hora)
                data = true;
        }
        if (mascara && !formato.isEmpty())
            d.teclas = DigitosDaData(formato);
        else if (mascara)
            d.teclas = SoDigitos(kData.toString("dd/MM/yy"));
        else
            d.teclas = data && hora ? "15/03/2026 14:30" : data ? "15/03/2026" : "14:30";
        d.guardado = [data, hora](db::Field& c) {
            QDateTime v = c.AsDateTime();
            if (c.IsText())   // a date typed into a text field keeps the mask's text
                v = QDateTime(ui::ParseDate(c.AsString().left(c.AsString().indexOf('/', 3) + 3).trimmed()),
                              QTime(0, 0));
            const bool ok = (!data || v.date() == kData) && (!hora || c.IsText() || v.time() == kHora);
            return ok ? QString() : c.AsString();
        };
        d.mostrado = [=](db::Field&) {
            const QString t = mostradoDoEdit();
            return MostraData(t, data, hora) ? QString() : t;
        };
        return d;
    }
    if (f.IsNumeric() || dynamic_cast<ui::DBNumberEdit*>(controle)) {
        // a whole number where the field or its display format keeps no fraction
        const bool inteiro = f.DataType == db::FieldType::ftInteger || f.DataType == db::FieldType::ftSmallint ||
                             f.DataType == db::FieldType::ftLargeint || f.IsText() ||
                             (!f.DisplayFormat.isEmpty() && !f.DisplayFormat.contains('.'));
        const double valor = inteiro ? 7 : 12.5;
        d.teclas = inteiro ? "7" : "12,5";
        if (mascara)
            d.teclas = TeclasDaMascara(edit->GetEditMask());
        d.guardado = [valor, mascara](db::Field& c) {
            if (mascara)
                return c.IsNull() ? QString("nada") : QString();
            return std::fabs(c.AsFloat() - valor) < 1e-9 ? QString() : c.AsString();
        };
        d.mostrado = [=](db::Field&) {
            QString t = mostradoDoEdit().trimmed();
            if (mascara)
                return QString();
            while (!t.isEmpty() && !t.back().isDigit())
                t.chop(1);
            while (!t.isEmpty() && !t.front().isDigit() && t.front() != '-')
                t.remove(0, 1);
            const auto n = db::ParseNumber(t);
            return n && std::fabs(*n - valor) < 1e-9 ? QString() : mostradoDoEdit();
        };
        return d;
    }
    if (mascara) {
        d.teclas = TeclasDaMascara(edit->GetEditMask());
        d.guardado = [edit](db::Field& c) { return Igual(c.AsString(), edit->Text()); };
        d.mostrado = [](db::Field&) { return QString(); };
        return d;
    }
    d.teclas = dynamic_cast<ui::DBMemo*>(controle) ? QString("TESTE DE MEMO") : TextoDoCampo(f);
    const QString teclas = d.teclas;
    d.guardado = [teclas](db::Field& c) { return Igual(c.AsString(), teclas); };
    d.mostrado = [controle, teclas](db::Field& c) {
        const QString t = dynamic_cast<ui::DBMemo*>(controle) ? static_cast<ui::DBMemo*>(controle)->Text()
                                                               : static_cast<QLineEdit*>(controle)->displayText();
        return t.contains(teclas, Qt::CaseInsensitive) || t == c.DisplayText() ? QString() : t;
    };
    return d;
}

} // namespace test
